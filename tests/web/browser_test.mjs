// The browser test of the web host: the page of build-web/ in Debian's chromium (headless,
// driven by puppeteer-core; nothing downloads a browser), clicked with the browser's own
// mouse and touch events, against the headless host of the native build.
//
//   node tests/web/browser_test.mjs --web build-web --orb build/orb [--out DIR]
//                                   [--figures FILE] [--shots DIR]
//
// What it checks:
//   - for several command lines the canvas equals `orb --headless --png` pixel for pixel, the
//     pointer's box aside; sky=modern is --sky modern, a bad sky= is refused on the page, and
//     an a= that looks like an option stays a positional argument; hundreds of a= draw what
//     the first five draw, and an address too long to hand to the program is refused;
//   - a click on the step cell ▶, a pick on a menu scale with 了解, the quit menu opened by
//     a right click and by a long press: each gives the picture the same clicks give headless;
//   - a tap is a left click; the right button opens no browser menu over the canvas;
//   - Save PNG and Record video download the picture and a recording, also of a picture that
//     stands still;
//   - ▶▶ runs one page a display refresh until a click stops it;
//   - the pointer follows the program where it moves it (a recentring click);
//   - the title names the star under the pointer and the place there, the empty sky's place
//     only, nothing over the status panel or off the canvas; Label (F10) shows the same beside
//     the pointer, and neither changes the canvas;
//   - the quit row's 了解 ends the program: the page shows the last picture and offers to
//     start again, saving a recording under way first;
//   - on the screens of a phone held both ways, a larger phone, a tablet, a laptop and a
//     desktop (in full screen too), the picture spans at least 70 % of the side that binds,
//     and on the screen itself (a screenshot in device pixels) every screen pixel's centre has
//     that pixel's colour of the headless picture, and every device pixel does where the
//     scale is whole; the bar folds into one control where its buttons do not fit;
//   - after a run of clicks the address holds the view shown (no history entry a picture), and
//     the address opened in a new page draws the same picture; Copy link copies it; Now starts
//     the sky of the browser's clock; the help shows on the first visit and on ?;
//   - a finger on the picture names what is under it, and lifted off the picture clicks
//     nothing;
//   - orb.wasm missing, orb.js missing, the page opened from a file and a fault in the program
//     each say so on the page; the page's icon is the native build's;
//   - tools/web_server.py (tools/web.sh --serve) serves compressed, and an address too long for
//     the program reaches the page's own refusal, not the server's 414.
// Every step waits for what it needs (the program waiting for the mouse again, a picture
// painted, the full screen, a download whole), each within a bound; none waits a fixed time.
// What it measures (printed, and written to --figures): the sizes of the wasm and the script,
// the time to the first screen from 127.0.0.1, the CPU per page of a continuous run.
// --shots writes pictures of the page for the README.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

let puppeteer;
try {
  puppeteer = (await import('puppeteer-core')).default;
} catch {
  console.error('browser_test: puppeteer-core is missing: run "npm ci" in tests/web');
  process.exit(2);
}

// ---- The command line ------------------------------------------------------------------------
const options = { web: 'build-web', orb: 'build/orb', out: null, figures: null, shots: null };
for (let i = 2; i < process.argv.length; i += 2) {
  const name = process.argv[i].replace(/^--/, '');
  if (!(name in options) || i + 1 >= process.argv.length) {
    console.error(`browser_test: unknown or incomplete option ${process.argv[i]}`);
    process.exit(2);
  }
  options[name] = path.resolve(process.argv[i + 1]);
}
const out = options.out ?? fs.mkdtempSync(path.join(os.tmpdir(), 'orb-web-'));
fs.mkdirSync(out, { recursive: true });
for (const f of ['orb.html', 'orb.js', 'orb.wasm']) {
  if (!fs.existsSync(path.join(options.web, f))) {
    console.error(`browser_test: ${path.join(options.web, f)} is missing: run tools/web.sh`);
    process.exit(2);
  }
}
if (!fs.existsSync(options.orb)) {
  console.error(`browser_test: ${options.orb} is missing: run tools/build.sh release`);
  process.exit(2);
}

// ---- Checks ------------------------------------------------------------------------------------
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// ---- The native headless host: the reference pictures ------------------------------------------
let references = 0;
// Runs orb --headless with the mouse steps (a mouse script) and the arguments; returns the
// name of its --png under out/ (served at /out/).
function headlessPicture(args, script, hostOptions = []) {
  const name = `reference-${++references}.png`;
  const scriptFile = path.join(out, `reference-${references}.txt`);
  fs.writeFileSync(scriptFile, script.join('\n') + '\n');
  execFileSync(options.orb, ['--headless', ...hostOptions, '--script', scriptFile, '--png',
                             path.join(out, name), '--', ...args]);
  return name;
}

// ---- The server: build-web/ at /, out/ at /out/, on 127.0.0.1 only --------------------------
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.png': 'image/png', '.md': 'text/plain; charset=utf-8' };
// Addresses up to the browser's own limit (2 MB) are served: the hostile ones are that long.
// /without/NAME/... serves build-web/ as if its file NAME were missing.
const server = http.createServer({ maxHeaderSize: 4 << 20 }, (req, res) => {
  const url = new URL(req.url, 'http://127.0.0.1');
  let pathname = url.pathname, missing = null;
  const without = /^\/without\/([^/]+)(\/.*)$/.exec(pathname);
  if (without) [, missing, pathname] = without;
  const [root, rest] = pathname.startsWith('/out/')
      ? [out, pathname.slice(5)] : [options.web, pathname.slice(1)];
  const file = path.join(root, path.normalize(rest));
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || rest === missing) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
                       'Cache-Control': 'no-store' });
  res.end(fs.readFileSync(file));
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}`;

// ---- The browser ------------------------------------------------------------------------------
function chromiumPath() {
  for (const dir of (process.env.PATH ?? '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  console.error('browser_test: no chromium on the PATH (Debian package chromium)');
  process.exit(2);
}
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orb-chromium-'));
const browserArgs = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--force-color-profile=srgb',
                     '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', `--user-data-dir=${profile}`];
if (process.getuid && process.getuid() === 0) browserArgs.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true,
                                         args: browserArgs, userDataDir: profile });
const VIEWPORT = { width: 1400, height: 900 };  // the picture at scale 2
// A phone held upright: 390 x 844 CSS pixels at 3 device pixels each, touch.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Resolves once done() holds, looked at every POLL_MS, or false after BOUND: for what happens
// outside the page (a file the browser writes).
const POLL_MS = 20;
async function waitUntil(done) {
  const end = Date.now() + BOUND.timeout;
  while (!done() && Date.now() < end) await new Promise(resolve => setTimeout(resolve, POLL_MS));
  return done();
}

// Opens the page with ORB's arguments; resolves once the program waits for the mouse. The help
// that a first visit shows is taken as seen, unless help is set.
async function openPage(args, viewport = VIEWPORT, extra = '', { help = false, url = null } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('pageerror', e => console.log(`page error: ${e.message}`));
  if (!help) await page.evaluateOnNewDocument(() => localStorage.setItem('orb.helpSeen', '1'));
  else await (await page.createCDPSession()).send('Storage.clearDataForOrigin',
                                                  { origin: base, storageTypes: 'local_storage' });
  const query = [extra, ...args.map(a => 'a=' + encodeURIComponent(a))].filter(q => q).join('&');
  await page.goto(url ?? `${base}/orb.html${query ? '?' + query : ''}`);
  await settle(page);
  return page;
}

const BOUND = { timeout: 20000 };  // the longest any step may take

// Resolves once the program waits for the mouse (it has taken in everything it was given)
// or has ended, or the page has failed.
async function settle(page) {
  await page.waitForFunction(() => window.orb && (orb.waiting || orb.ended || orb.failure !== null),
                             { ...BOUND, polling: 'raf' });
}
const waitsNow = page => page.evaluate(() => window.orb.waits);
// Resolves once the program has gone to sleep again after waits: it woke for what the person
// did and has taken all of it in.
async function settledAfter(page, waits) {
  await page.waitForFunction(w => orb.ended || (orb.waiting && orb.waits > w),
                             { ...BOUND, polling: 'raf' }, waits);
}
// Resolves after n more display frames of the page.
async function frames(page, n) {
  await page.evaluate(n => new Promise(resolve => {
    const next = left => (left === 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
    next(n);
  }), n);
}

// Screen pixel (x, y) to the page's coordinates: the middle of its square on the canvas.
async function toPage(page, x, y) {
  const r = await page.$eval('#screen', c => {
    const b = c.getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return { x: r.left + (x + 0.5) * r.width / 640, y: r.top + (y + 0.5) * r.height / 400 };
}

// A click as a person makes it: down and up on (x, y) with the button; then waits until the
// program has taken it in.
async function click(page, x, y, button = 'left') {
  const p = await toPage(page, x, y);
  const waits = await waitsNow(page);
  await page.mouse.click(p.x, p.y, { button });
  await settledAfter(page, waits);
}
async function moveTo(page, x, y) {
  const waits = await waitsNow(page);
  await page.mouse.move(x, y);
  await settledAfter(page, waits);
}

// Compares the canvas with the reference picture at /out/NAME, leaving out the pointer's box
// where the pointer is shown. Returns the number of pixels that differ and the first one.
async function compareWith(page, name) {
  return page.evaluate(async url => {
    const blob = await (await fetch(url)).blob();
    const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none',
                                                   premultiplyAlpha: 'none' });
    const work = new OffscreenCanvas(bitmap.width, bitmap.height);
    const wc = work.getContext('2d');
    wc.drawImage(bitmap, 0, 0);
    const want = wc.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const screen = document.getElementById('screen');
    const got = screen.getContext('2d').getImageData(0, 0, screen.width, screen.height).data;
    if (bitmap.width !== screen.width || bitmap.height !== screen.height)
      return { differ: -1, first: 'size' };
    const { x: px, y: py, shown } = window.orb.pointer;
    const { w: pw, h: ph } = window.orb.pointerBox;
    let differ = 0, first = null;
    for (let y = 0; y < screen.height; y++) {
      for (let x = 0; x < screen.width; x++) {
        if (shown && x >= px && x < px + pw && y >= py && y < py + ph) continue;
        const i = (y * screen.width + x) * 4;
        if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) {
          if (differ++ === 0) first = `(${x}, ${y}) ${got.slice(i, i + 3)} not ${want.slice(i, i + 3)}`;
        }
      }
    }
    return { differ, first };
  }, `${base}/out/${name}`);
}

async function expectPicture(page, args, script, what, hostOptions = []) {
  const name = headlessPicture(args, script, hostOptions);
  const { differ, first } = await compareWith(page, name);
  check(differ === 0, `${what}: the canvas is the headless picture` +
                      (differ === 0 ? '' : ` (${differ} pixels differ, first ${first})`));
  if (differ !== 0) {
    const shot = await page.$eval('#screen', c => c.toDataURL('image/png'));
    fs.writeFileSync(path.join(out, `actual-${name}`), Buffer.from(shot.split(',')[1], 'base64'));
  }
}

// Betelgeuse, star 386 of the catalog, at its pixel in the headless run's positions (written
// to out/readout.csv).
function betelgeuse(args) {
  const csv = path.join(out, 'readout.csv');
  execFileSync(options.orb, ['--headless', '--positions', csv, '--', ...args]);
  const row = fs.readFileSync(csv, 'utf8').split('\n').find(l => l.startsWith('386,2061,'));
  return row.split(',').map(Number).slice(2, 4);
}

const orbState = page => page.evaluate(() => JSON.parse(JSON.stringify(window.orb)));
const figures = {};

try {
  // ---- The first screen for several command lines --------------------------------------------
  const commandLines = [
    ['66', '1993 5 10 21 30', '5', '35', '180'],   // planisphere 1, lines, looking south
    ['80', '1993 2 1 0 0', '5', '84', '0'],        // star chart 1 around Orion, grid and lines
    ['67', '-3000 6 21 22 0', '5', '30', '180'],   // planisphere 2 in the year -3000
    ['1', '2026 12 20 21 0'],                      // star chart 2, R.A. from the date
    ['-1', '100000 1 1'],                          // every flag, the last year
  ];
  for (const args of commandLines) {
    const page = await openPage(args);
    await expectPicture(page, args, [], `orb ${args.map(a => `"${a}"`).join(' ')}`);
    await page.close();
  }

  // sky= is --sky.
  {
    const args = ['2', '-12000 6 21 22 0', '5', '35', '180'];
    const page = await openPage(args, VIEWPORT, 'sky=modern');
    await expectPicture(page, args, [], 'sky=modern: the modern sky of the year -12000',
                        ['--sky', 'modern']);
    check(await page.title() === 'ORB \u2014 modern sky, no Moon or planets before \u22122000 or after 3000',
          'the title names the modern sky, without its bodies in -12000');
    await page.close();
    // Given twice, the last one counts, as with --sky given twice.
    const twice = await openPage(args, VIEWPORT, 'sky=modern&sky=original');
    await expectPicture(twice, args, [], 'sky=modern&sky=original: the original sky',
                        ['--sky', 'modern', '--sky', 'original']);
    await twice.close();
    // A sky the program does not know is refused as the command line refuses it, on the page;
    // an a= that looks like an option stays a positional argument.
    const bad = await openPage([], VIEWPORT, 'sky=blue');
    const refused = await orbState(bad);
    const shown = await bad.$eval('#note', e => e.textContent);
    check(refused.ended && refused.status === 2 && shown.includes("--sky needs original or modern"),
          `sky=blue is refused with the command line's message (${shown})`);
    await bad.close();
    const word = await openPage(['--no-mouse']);
    const taken = await orbState(word);
    check(!taken.ended && taken.waiting, 'a=--no-mouse is no option: the program runs');
    await word.close();
  }

  // longitude= and zone= are --longitude and --zone; the page takes UTC offsets only. Sky (and
  // F9) switches the sky while the program runs: the picture is then the modern sky's.
  {
    const args = ['66', '2024 7 1 22 0', '5', '52.5', '180'];
    const page = await openPage(args, VIEWPORT, 'zone=%2B02:00&longitude=15');
    await expectPicture(page, args, [], 'zone=+02:00&longitude=15: the clock of the zone',
                        ['--zone', '+02:00', '--longitude', '15']);
    const shownBefore = (await orbState(page)).pages;
    await page.click('#skyKey');
    await page.waitForFunction(n => window.orb.pages > n && window.orb.waiting,
                               { timeout: 20000, polling: 'raf' }, shownBefore);
    // (A picture after the first, without the first picture's credit: a row opened and
    // closed again redraws the same sky.)
    await expectPicture(page, args, ['click 60 40', 'click 60 136'],
                        'Sky: the modern sky of the same clock',
                        ['--sky', 'modern', '--zone', '+02:00', '--longitude', '15']);
    check(await page.title() === 'ORB \u2014 modern sky', 'Sky: the title names the modern sky');
    // The address follows: the modern sky, the place and the clock, and opened anew the same.
    const link = new URL(page.url()).searchParams;
    check(link.get('sky') === 'modern' && link.get('zone') === '+02:00' && link.get('longitude') === '15',
          `Sky: the address holds the modern sky, the zone and the longitude (${page.url().slice(base.length)})`);
    const again = await openPage([], VIEWPORT, '', { url: page.url() });
    const differ = await samePicture(page, again);
    check(differ === 0, 'and opened in a new page draws the same picture' + (differ ? ` (${differ} differ)` : ''));
    await again.close();
    await page.close();
    const named = await openPage(args, VIEWPORT, 'zone=Europe/Berlin');
    const refused = await orbState(named);
    const shown = await named.$eval('#note', e => e.textContent);
    check(refused.ended && refused.status === 2 && shown.includes('reads no time-zone database'),
          `zone=Europe/Berlin is refused on the page (${shown})`);
    await named.close();
  }

  // Hostile addresses: hundreds of a= are taken as orb takes extra words (it reads the first
  // five); an address with more words than the program can be handed is refused on the page,
  // where it would hang the page or overrun the program's stack.
  {
    const many = [...commandLines[0], ...Array.from({ length: 500 }, (_, i) => String(i))];
    const page = await openPage(many);
    await expectPicture(page, many.slice(0, 5), [], '500 a=: the picture of the first five');
    await page.close();
    for (const [what, tail] of [['500,000 bare a', '&a'.repeat(500000)],
                                ['an a= of 1.1 million bytes', '&a=' + '1'.repeat(1100000)]]) {
      const refused = await openPage([], VIEWPORT, 'a=66' + tail);
      const state = await orbState(refused);
      const shown = await refused.$eval('#note', e => e.textContent);
      check(state.ended && state.status === 2 && state.pages === 0 &&
            shown.includes('too long a command line'),
            `${what}: the page refuses the address (${shown.slice(0, 80)})`);
      await refused.close();
    }
  }

  // Without arguments it starts as orb does: on the computer's clock (the headless picture
  // is taken before and after the page, one of them in the page's minute).
  {
    const before = headlessPicture([], []);
    const page = await openPage([]);
    const after = headlessPicture([], []);
    let { differ } = await compareWith(page, before);
    if (differ !== 0) ({ differ } = await compareWith(page, after));
    check(differ === 0, 'no arguments: the canvas is the headless picture of the same minute');
    await page.close();
  }

  const ARGS = ['66', '1993 5 10 21 30', '5', '35', '180'];

  // ---- ▶ steps the time, a menu pick with 了解 applies -----------------------------------------
  {
    const page = await openPage(ARGS);
    await click(page, 80, 136);  // ▶
    await expectPicture(page, ARGS, ['click 80 136'], 'a click on ▶');
    await click(page, 40, 24);   // Year: its scale opens
    await click(page, 335, 10);  // the year 0
    await click(page, 600, 10);  // 了解
    await expectPicture(page, ARGS, ['click 80 136', 'click 40 24', 'click 335 10',
                                     'click 600 10'], 'the year 0 picked and applied with 了解');
    // The right button opens the quit menu, not the browser's menu.
    await page.evaluate(() => document.addEventListener('contextmenu',
        e => { window.contextMenuPrevented = e.defaultPrevented; }));
    await click(page, 300, 200, 'right');
    check(await page.evaluate(() => window.contextMenuPrevented === true),
          'a right click over the canvas opens no browser menu');
    await expectPicture(page, ARGS, ['click 80 136', 'click 40 24', 'click 335 10',
                                     'click 600 10', 'rclick 300 200'],
                        'a right click opens the quit menu');
    await page.close();
  }

  // ---- The panel's keys, the date-time field and the language button ----------------------------
  // Each gives the headless picture of the clicks or the typed values it stands for; a letter
  // typed into the field is not taken, and a key typed there is the field's, not the panel's.
  {
    const page = await openPage(ARGS);
    // Each key wakes the program (the panel's keys, the field's Enter): it has taken the key once
    // it sleeps again.
    const press = async key => {
      const waits = await waitsNow(page);
      await page.keyboard.press(key);
      await settledAfter(page, waits);
    };
    await press('Period');  // one step forward: a click on ▶
    await expectPicture(page, ARGS, ['click 80 136'], 'the key . is a click on ▶');
    await press('ArrowLeft');  // the bottom strip left of its middle
    await page.click('#dateTime');
    await page.keyboard.type('2026 12 20 21 0x.');  // x is not taken; . is the field's here
    await press('Enter');
    await press('Comma');  // one step back: a click on ◁
    const waits = await waitsNow(page);
    await page.click('#language');
    await settledAfter(page, waits);
    await expectPicture(page, ARGS, ['click 80 136', 'click 220 392',
                                     'type date-time 2026 12 20 21 0.', 'click 48 136',
                                     'type language en'],
                        'the arrow, the date-time field, the key , and English');
    const link = new URL(page.url()).searchParams;
    check(link.get('lang') === 'en' && link.getAll('a')[1] === '2026 12 20 20 55',
          `the address holds the English screens and the date typed, a step back (${page.url().slice(base.length)})`);
    await page.close();
  }

  // ---- Save PNG and Record video: the browser's own downloads ---------------------------------
  {
    const page = await openPage(ARGS);
    const downloads = path.join(out, 'downloads');
    fs.mkdirSync(downloads, { recursive: true });
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    // A download is there once its file has come and the browser's partial file is gone.
    const downloaded = name => waitUntil(() => fs.existsSync(path.join(downloads, name)) &&
        !fs.readdirSync(downloads).some(f => f.endsWith('.crdownload')));
    await page.click('#save');
    const saved = await downloaded('orb-0001.png');
    check(saved, 'Save PNG downloads orb-0001.png');
    if (saved) {
      const { differ } = await compareWith(page, 'downloads/orb-0001.png');
      check(differ === 0, 'it holds the picture the canvas shows');
    }
    // A recording of the picture as it stands plays as a video of it: it records for a few
    // frames of the page.
    await page.click('#record');
    await page.waitForFunction(() => orb.recording, BOUND);
    await frames(page, 10);
    await page.click('#record');
    check(await downloaded('orb.webm') && await page.evaluate(async url => {
      const blob = new Blob([await (await fetch(url)).arrayBuffer()], { type: 'video/webm' });
      const video = document.createElement('video');
      video.muted = true;
      return new Promise(resolve => {
        video.onloadeddata = () => resolve(video.videoWidth === 640 && video.videoHeight === 400);
        video.onerror = () => resolve(false);
        setTimeout(() => resolve(false), 5000);
        video.src = URL.createObjectURL(blob);
      });
    }, `${base}/out/downloads/orb.webm`), 'a recording of a still picture plays as a 640 × 400 video');
    fs.rmSync(path.join(downloads, 'orb.webm'));
    await page.click('#record');
    await page.waitForFunction(() => orb.recording, BOUND);
    await click(page, 80, 136);  // ▶, so that the picture changes while it records
    await frames(page, 10);
    await page.click('#record');
    check(await downloaded('orb.webm') && fs.statSync(path.join(downloads, 'orb.webm')).size > 0,
          'Record video, pressed twice, downloads the recording orb.webm');
    await page.close();
  }

  // A browser whose MediaRecorder writes no WebM (Safari before 18.4) says so, where the
  // recorder would throw and the button do nothing.
  {
    const page = await browser.newPage();
    await page.setViewport(VIEWPORT);
    await page.evaluateOnNewDocument(() => {
      const Recorder = window.MediaRecorder;
      const webm = type => String(type).startsWith('video/webm');
      window.MediaRecorder = class extends Recorder {
        constructor(stream, options) {
          if (webm(options?.mimeType)) throw new DOMException('no WebM', 'NotSupportedError');
          super(stream, options);
        }
        static isTypeSupported(type) { return !webm(type) && Recorder.isTypeSupported(type); }
      };
    });
    await page.evaluateOnNewDocument(() => localStorage.setItem('orb.helpSeen', '1'));
    await page.goto(`${base}/orb.html?a=66`);
    await settle(page);
    await page.click('#record');
    check(await page.$eval('#note', e => e.textContent) === 'This browser cannot record video.' &&
          await page.$eval('#record', b => b.textContent) === 'Record video',
          'a browser that records no WebM: Record video says so');
    await page.close();
  }

  // ---- Touch, on a phone: a tap is a left click, a long press a right click, a finger names
  // what is under it and, lifted off the picture, clicks nothing ---------------------------------
  {
    const page = await openPage(ARGS, PHONE);
    const tap = async (x, y) => {
      const p = await toPage(page, x, y);
      const waits = await waitsNow(page);
      await page.touchscreen.tap(p.x, p.y);
      await settledAfter(page, waits);
    };
    await tap(80, 136);
    await expectPicture(page, ARGS, ['click 80 136'], 'a tap on ▶');
    const q = await toPage(page, 300, 200);
    let waits = await waitsNow(page);
    await page.touchscreen.touchStart(q.x, q.y);
    const down = await page.evaluate(() => performance.now());
    // Held until it counts as long (LONG_PRESS_MS in web_host.cpp), by the page's clock.
    await page.waitForFunction(t => performance.now() - t > 600, { ...BOUND, polling: 'raf' }, down);
    await page.touchscreen.touchEnd();
    await settledAfter(page, waits);
    await expectPicture(page, ARGS, ['click 80 136', 'rclick 300 200'],
                        'a long press opens the quit menu');
    await page.close();
  }
  {
    const args = ['0', '1993 1 1', '5', '90', '0'];  // star chart 1 on Orion
    const page = await openPage(args, PHONE);
    const [bx, by] = betelgeuse(args);
    const p = await toPage(page, bx, by);
    let waits = await waitsNow(page);
    await page.touchscreen.touchStart(p.x, p.y);
    await settledAfter(page, waits);
    const named = await page.$eval('#label', e => !e.hidden && e.textContent);
    check(named && named.startsWith('Betelgeuse, α Ori') &&
          (await page.evaluate(() => document.title)).startsWith('ORB — Betelgeuse'),
          `a finger on Betelgeuse names it above the finger and in the title (${named})`);
    const { y: above } = await toPage(page, bx, -40);  // off the picture, straight up
    waits = await waitsNow(page);
    await page.touchscreen.touchMove(p.x, above);
    await settledAfter(page, waits);
    waits = await waitsNow(page);
    await page.touchscreen.touchEnd();
    await settledAfter(page, waits);
    await expectPicture(page, args, [`move ${bx} 0`], 'the finger lifted off the picture clicks nothing');
    check(await page.$eval('#label', e => e.hidden) && await page.title() === 'ORB',
          'and the name goes with the finger');
    await page.close();
  }

  // ---- The pointer follows the program ---------------------------------------------------------
  {
    const page = await openPage(ARGS);
    await click(page, 500, 200);  // the sky: this point comes to the middle column
    const moved = (await orbState(page)).pointer;
    check(moved.x !== 500, `a recentring click moves the pointer (to ${moved.x}, ${moved.y})`);
    const p = await toPage(page, 500, 200);
    await moveTo(page, p.x + 20, p.y);  // 20 CSS pixels right: 10 screen pixels at scale 2
    const after = (await orbState(page)).pointer;
    check(after.x === moved.x + 10 && after.y === moved.y,
          `the person's motion goes on from there (${after.x}, ${after.y})`);
    await page.close();
  }

  // ---- What lies under the pointer: the title, the bar, the label ---------------------------------
  {
    const args = ['0', '1993 1 1', '5', '90', '0'];  // star chart 1 on Orion
    const page = await openPage(args);
    const over = async (x, y) => {
      const p = await toPage(page, x, y);
      await moveTo(page, p.x, p.y);
      return page.evaluate(() => document.title);
    };
    const [bx, by] = betelgeuse(args);
    const csv = path.join(out, 'readout.csv');
    const title = await over(bx, by);
    check(title.startsWith('ORB — Betelgeuse, α Ori, HR 2061, mag 0.50 — R.A. 5h 5') &&
          title.includes('(equinox 1993)'), `the title names the star under the pointer (${title})`);
    check(await page.$eval('#readout', e => e.textContent) === title.slice('ORB — '.length),
          'the bar shows the same');
    check(await page.$eval('#label', e => e.hidden), 'the label is off until asked for');
    await page.keyboard.press('F10');
    check(await page.$eval('#label', e => !e.hidden && e.textContent.startsWith('Betelgeuse, α Ori')),
          'F10 shows it beside the pointer');
    await expectPicture(page, args, [`move ${bx} ${by}`], 'the canvas with the label on');
    await page.click('#labelKey');
    check(await page.$eval('#label', e => e.hidden), 'Label takes it away again');
    const stars = fs.readFileSync(csv, 'utf8').split('\n').slice(1).filter(l => l)
        .map(l => l.split(',').map(Number));
    let empty = null;
    for (let y = 250; y < 380 && !empty; y += 5)
      for (let x = 200; x < 600 && !empty; x += 5)
        if (stars.every(([, , sx, sy]) => (sx - x) ** 2 + (sy - y) ** 2 > 64)) empty = [x, y];
    check((await over(...empty)).startsWith('ORB — R.A. '), 'the empty sky: the place only');
    check(await over(60, 60) === 'ORB', 'the status panel: nothing');
    await moveTo(page, 5, 5);  // off the canvas
    check(await page.evaluate(() => document.title) === 'ORB', 'off the canvas: nothing');
    await page.close();
  }

  // ---- ▶▶ runs one page a refresh until a click stops it; the CPU it takes ----------------------
  // A continuous run of RUN_PAGES pages, on the laptop's screen and on the phone's (the sharp
  // scaling): the pages a second, the main thread's time a page (all its tasks) and the
  // program's own.
  const RUN_PAGES = 120;
  const taskClock = async page => {
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    return async () => (await cdp.send('Performance.getMetrics')).metrics
        .find(m => m.name === 'TaskDuration').value;
  };
  async function continuousRun(page, taskSeconds) {
    const p = await toPage(page, 110, 136);
    const p0 = (await orbState(page)).pages;
    await page.mouse.click(p.x, p.y);  // ▶▶
    await page.waitForFunction(n => orb.pages >= n, BOUND, p0 + 5);
    const start = await orbState(page);
    const task0 = await taskSeconds();
    const t0 = Date.now();
    await page.waitForFunction(n => orb.pages >= n, { ...BOUND, polling: 'raf' },
                               start.pages + RUN_PAGES);
    const run = await orbState(page);
    const task1 = await taskSeconds();
    const seconds = (Date.now() - t0) / 1000;
    const pages = run.pages - start.pages;
    return { run, pages, seconds, cpu: (task1 - task0) * 1000 / pages,
             program: (run.busyMs - start.busyMs) / pages };
  }
  {
    const page = await openPage(ARGS);
    const taskSeconds = await taskClock(page);
    const { run, pages, seconds, cpu, program } = await continuousRun(page, taskSeconds);
    check(!run.waiting && pages > 0, `▶▶ runs on by itself (${pages} pages in ${seconds} s)`);
    check(pages <= seconds * 75, 'at no more than one page a display refresh');
    figures.pages_per_second = pages / seconds;
    figures.cpu_ms_per_page = cpu;
    figures.program_ms_per_page = program;
    await click(page, 110, 136);  // stops it
    const stopped = await orbState(page);
    await frames(page, 20);
    const later = await orbState(page);
    check(stopped.waiting && later.pages === stopped.pages,
          'a click stops it: the program waits and shows no more pages');
    // Waiting, the program does not run at all until the person acts: no busy loop, over 60
    // display frames.
    await frames(page, 60);
    const idle = await orbState(page);
    check(idle.waiting && idle.busyMs === later.busyMs && idle.pictures === later.pictures,
          'while it waits the program does not run');
    // The CPU the page takes meanwhile, measured over IDLE_MEASURE_MS (a measurement, with
    // nothing of the test's own on the page's thread; no check waits on it).
    const IDLE_MEASURE_MS = 1000;
    const idle0 = await taskSeconds();
    const t0 = Date.now();
    await new Promise(resolve => setTimeout(resolve, IDLE_MEASURE_MS));
    figures.idle_cpu_ms_per_second = (await taskSeconds() - idle0) * 1000 / ((Date.now() - t0) / 1000);
    await page.close();
  }
  {
    const page = await openPage(ARGS, PHONE);
    const { cpu, program } = await continuousRun(page, await taskClock(page));
    figures.phone_cpu_ms_per_page = cpu;
    figures.phone_program_ms_per_page = program;
    await page.close();
  }

  // ---- The quit row ends the program --------------------------------------------------------------
  {
    const page = await openPage(ARGS);
    await click(page, 40, 8);    // row 1, the title: the quit menu
    await click(page, 400, 10);  // 消去 becomes 保存: the picture stays
    await click(page, 600, 10);  // 了解
    const state = await orbState(page);
    check(state.ended && state.status === 0, 'the quit row\'s 了解 ends the program (status 0)');
    await expectPicture(page, ARGS, ['click 40 8', 'click 400 10', 'click 600 10'],
                        'the page shows the last picture');
    check(await page.$eval('#again', b => !b.hidden), 'the page offers to start again');
    if (options.shots) {
      await page.screenshot({ path: path.join(options.shots, 'web_ended.png') });
    }
    // A recording under way when Start again is pressed is saved, not lost with the page.
    const downloads = path.join(out, 'downloads-again');
    fs.mkdirSync(downloads, { recursive: true });
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.click('#record');
    await page.waitForFunction(() => orb.recording, BOUND);
    await frames(page, 10);
    await Promise.all([page.waitForNavigation(), page.click('#again')]);
    await settle(page);
    const again = await orbState(page);
    check(!again.ended && again.waiting, 'Start again starts the program anew');
    const saved = await waitUntil(() => fs.existsSync(path.join(downloads, 'orb.webm')) &&
        !fs.readdirSync(downloads).some(f => f.endsWith('.crdownload')));
    check(saved && fs.statSync(path.join(downloads, 'orb.webm')).size > 0,
          'Start again while recording saves the recording first');
    await page.close();
  }

  // ---- Every screen: the picture as large as fits, every screen pixel's colour kept ------------
  // The screen as a person sees it, a screenshot in device pixels, against the headless
  // picture: the share of the side that binds, the device pixel at every screen pixel's centre
  // (the pointer's box aside) and, at a whole scale, every device pixel of the picture.
  async function checkScreen(page, reference, what) {
    const shot = await page.screenshot({ encoding: 'base64' });
    const r = await page.evaluate(async (shot, url) => {
      const pixels = async blob => {
        const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none',
                                                       premultiplyAlpha: 'none' });
        const work = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
        work.drawImage(bitmap, 0, 0);
        return work.getImageData(0, 0, bitmap.width, bitmap.height);
      };
      const got = await pixels(await (await fetch('data:image/png;base64,' + shot)).blob());
      const want = await pixels(await (await fetch(url)).blob());
      const g = orb.view, dpr = devicePixelRatio;
      const stageBox = document.getElementById('stage').getBoundingClientRect();
      const ox = Math.round(stageBox.left * dpr) + g.left, oy = Math.round(stageBox.top * dpr) + g.top;
      const widthBinds = got.width / 640 < got.height / 400;
      const share = widthBinds ? g.width / got.width : g.height / got.height;
      const { x: px, y: py, shown } = orb.pointer, { w: pw, h: ph } = orb.pointerBox;
      const inPointer = (x, y) => shown && x >= px && x < px + pw && y >= py && y < py + ph;
      let differ = 0, first = null;
      const same = (u, v, x, y) => {
        const i = (v * got.width + u) * 4, j = (y * 640 + x) * 4;
        if (got.data[i] === want.data[j] && got.data[i + 1] === want.data[j + 1] &&
            got.data[i + 2] === want.data[j + 2]) return;
        if (differ++ === 0) first = `(${x}, ${y}) at (${u}, ${v}): ${got.data.slice(i, i + 3)} not ${want.data.slice(j, j + 3)}`;
      };
      if (ox < 0 || oy < 0 || ox + g.width > got.width || oy + g.height > got.height)
        return { differ: -1, first: 'the picture is not inside the screen', share, g };
      for (let y = 0; y < 400; y++) {
        for (let x = 0; x < 640; x++) {
          if (inPointer(x, y)) continue;
          same(ox + Math.floor((x + 0.5) * g.width / 640), oy + Math.floor((y + 0.5) * g.height / 400), x, y);
        }
      }
      if (g.whole) {
        for (let v = 0; v < g.height; v++) {
          for (let u = 0; u < g.width; u++) {
            const x = Math.floor(u / g.scale), y = Math.floor(v / g.scale);
            if (!inPointer(x, y)) same(ox + u, oy + v, x, y);
          }
        }
      }
      return { differ, first, share, g };
    }, shot, `${base}/out/${reference}`);
    const scale = r.g.whole ? `whole scale ${r.g.scale}` : `sharp scale ${r.g.scale.toFixed(3)}`;
    check(r.share >= 0.7, `${what}: the picture spans ${(r.share * 100).toFixed(1)} % of the side that binds (${scale})`);
    check(r.differ === 0, `${what}: every screen pixel shows its colour` +
                          (r.g.whole ? ', every device pixel too' : ' at its centre') +
                          (r.differ === 0 ? '' : ` (${r.differ} differ, first ${r.first})`));
    if (r.differ !== 0) fs.writeFileSync(path.join(out, `screen-${what.replace(/\W+/g, '_')}.png`), Buffer.from(shot, 'base64'));
  }
  // Full screen, through the bar or the folded control: resolves once the picture has been
  // placed on the whole window.
  async function fullScreen(page) {
    if (await page.$eval('#bar', b => b.classList.contains('folded'))) {
      await page.click('#more');
      await page.waitForSelector('#full', { visible: true, ...BOUND });
    }
    await page.click('#full');
    await page.waitForFunction(() => document.fullscreenElement !== null && orb.view &&
        orb.view.deviceW === Math.floor(innerWidth * devicePixelRatio + 0.01) &&
        orb.view.deviceH === Math.floor(innerHeight * devicePixelRatio + 0.01), BOUND);
    await frames(page, 2);
  }
  const SCREENS = [
    // what, the window, the buttons fold, a hint to turn the phone
    ['a phone, 390 × 844 at ratio 3', PHONE, true, true],
    ['the phone turned, 844 × 390', { ...PHONE, width: 844, height: 390 }, true, false],
    ['a phone, 412 × 915 at ratio 2.625', { ...PHONE, width: 412, height: 915, deviceScaleFactor: 2.625 }, true, true],
    ['a tablet, 820 × 1180 at ratio 2', { ...PHONE, width: 820, height: 1180, deviceScaleFactor: 2 }, true, false],
    ['a laptop, 1366 × 768', { width: 1366, height: 768 }, false, false],
    ['a desktop, 1920 × 1080', { width: 1920, height: 1080 }, false, false],
  ];
  {
    const args = ['80', '1993 2 1 0 0', '5', '84', '0'];  // star chart 1 with grid and lines
    const reference = headlessPicture(args, []);
    for (const [what, viewport, folds, hint] of SCREENS) {
      const page = await openPage(args, viewport);
      await page.waitForFunction(() => orb.view && orb.paints > 0, BOUND);
      await checkScreen(page, reference, what);
      const bar = await page.evaluate(() => {
        const box = e => e.getBoundingClientRect();
        const picture = box(document.getElementById('screen'));
        const control = box(document.getElementById(document.getElementById('bar')
            .classList.contains('folded') ? 'more' : 'bar'));
        const apart = control.right <= picture.left + 0.5 || control.left >= picture.right - 0.5 ||
            control.bottom <= picture.top + 0.5 || control.top >= picture.bottom - 0.5;
        const buttons = [...document.querySelectorAll('#buttons button')].filter(b => !b.hidden);
        return { folded: document.getElementById('bar').classList.contains('folded'), apart,
                 line: new Set(buttons.map(b => box(b).top)).size === 1 };
      });
      check(bar.folded === folds && bar.apart && (folds || bar.line),
            `${what}: the buttons ${folds ? 'fold into one control' : 'stand in one line'}, off the picture`);
      check(await page.$eval('#hint', e => !e.hidden) === hint,
            `${what}: ${hint ? 'a hint to turn the phone' : 'no hint to turn it'}`);
      if (folds) {
        // With a dozen buttons more, as other controls will come: the list still reaches each.
        await page.evaluate(() => {
          for (let i = 0; i < 12; i++) {
            const b = document.createElement('button');
            b.textContent = `More ${i + 1}`;
            document.getElementById('buttons').appendChild(b);
          }
        });
        await page.click('#more');
        // Each one in the window, as the list scrolls to it.
        const reachable = await page.evaluate(() => [...document.querySelectorAll('#buttons button')]
            .filter(b => !b.hidden).every(b => {
              b.scrollIntoView({ block: 'nearest' });
              const r = b.getBoundingClientRect();
              return r.width > 0 && r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;
            }));
        check(reachable, `${what}: the control opens on every button, a dozen more too`);
        await page.click('#more');
      }
      await fullScreen(page);
      await checkScreen(page, reference, `${what} in full screen`);
      check(await page.$eval('#bar', b => b.classList.contains('hidden') || b.classList.contains('folded')),
            `${what} in full screen: no bar`);
      await page.close();
    }
  }

  // ---- A link for what you see --------------------------------------------------------------------
  // After a run of clicks the address holds the view, replaced in place; opened in a new page it
  // draws the same picture. Picture against picture: the pointer's box of either aside.
  async function samePicture(a, b) {
    const shot = await a.$eval('#screen', c => c.toDataURL('image/png'));
    const boxOf = async p => ({ ...(await orbState(p)).pointer, ...(await orbState(p)).pointerBox });
    const boxes = [await boxOf(a), await boxOf(b)];
    return b.evaluate(async (shot, boxes) => {
      const bitmap = await createImageBitmap(await (await fetch(shot)).blob());
      const work = new OffscreenCanvas(640, 400).getContext('2d');
      work.drawImage(bitmap, 0, 0);
      const want = work.getImageData(0, 0, 640, 400).data;
      const got = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 400).data;
      const aside = (x, y) => boxes.some(p => p.shown && x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h);
      let differ = 0;
      for (let y = 0; y < 400; y++)
        for (let x = 0; x < 640; x++) {
          const i = (y * 640 + x) * 4;
          if (!aside(x, y) && (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2])) differ++;
        }
      return differ;
    }, shot, boxes);
  }
  for (const [what, args, clicks] of [
    ['a planisphere', ARGS, [[80, 136], [40, 72], [261, 10], [600, 10], [80, 136], [500, 200],
                             [40, 120], [375, 10], [600, 10], [560, 392]]],
    ['a star chart', ['80', '-3000 12 31 23 0', '99', '84', '0'],
     [[300, 300], [632, 60], [20, 136, 'run'], [40, 72], [40, 72], [400, 10], [600, 10], [500, 392]]],
  ]) {
    const page = await openPage(args);
    const history0 = await page.evaluate(() => history.length);
    // Each click comes from off the canvas, so that the pointer is where the click is even
    // after the program has moved it (a recentring click).
    let running = false;
    for (const [x, y, run] of clicks) {
      if (!running) {
        await page.mouse.move(1, 1);
        await settle(page);  // the event, if it reached the canvas, has woken the program by now
      }
      running = !!run;
      if (run) {  // a continuous run: on for a few pages, until the next click stops it
        const p = await toPage(page, x, y), p0 = (await orbState(page)).pages;
        await page.mouse.click(p.x, p.y);
        await page.waitForFunction(n => orb.pages >= n, BOUND, p0 + 10);
        continue;
      }
      await click(page, x, y).catch(e => { throw new Error(`${what}: the click on (${x}, ${y}): ${e.message}`); });
    }
    const link = page.url();
    check(await page.evaluate(() => history.length) === history0 &&
          link === `${base}/orb.html?${(await orbState(page)).link}`,
          `${what}: after ${clicks.length} clicks the address holds the view, with no new history entry (${link.slice(base.length)})`);
    const again = await openPage([], VIEWPORT, '', { url: link });
    const differ = await samePicture(page, again);
    check(differ === 0, `${what}: the address opened in a new page draws the same picture` +
                        (differ ? ` (${differ} pixels differ)` : ''));
    if (differ) {
      for (const [p, name] of [[page, 'link-clicked.png'], [again, 'link-opened.png']]) {
        const shot = await p.$eval('#screen', c => c.toDataURL('image/png'));
        fs.writeFileSync(path.join(out, name), Buffer.from(shot.split(',')[1], 'base64'));
      }
    }
    await again.close();
    await page.close();
  }
  {
    // A step the step argument cannot give travels as step=; a bad one is refused on the page.
    const page = await openPage(ARGS);
    await click(page, 40, 72);   // Step
    await click(page, 261, 10);  // 1 day
    await click(page, 600, 10);  // 了解
    check(new URL(page.url()).searchParams.get('step') === '1day', 'a step of 1 day is step=1day');
    await page.close();
    const bad = await openPage(ARGS, VIEWPORT, 'step=3weeks');
    const shown = await bad.$eval('#note', e => e.textContent);
    check((await orbState(bad)).status === 2 && shown.includes('step= needs'),
          `step=3weeks is refused (${shown})`);
    await bad.close();
  }

  // ---- Copy link, Now and the help ------------------------------------------------------------------
  {
    await browser.defaultBrowserContext().overridePermissions(base, ['clipboard-read', 'clipboard-write',
                                                                     'clipboard-sanitized-write']);
    const page = await openPage(ARGS);
    await click(page, 80, 136);  // ▶
    await page.click('#copy');
    await page.waitForFunction(() => document.getElementById('note').textContent.includes('copied'), BOUND);
    check(await page.evaluate(() => navigator.clipboard.readText()) === page.url(),
          'Copy link copies the address of the view');
    // The device's place, let known: Tokyo's longitude.
    await browser.defaultBrowserContext().overridePermissions(base, ['clipboard-read', 'clipboard-write',
                                                                     'clipboard-sanitized-write', 'geolocation']);
    await page.setGeolocation({ latitude: 35.68, longitude: 139.77 });
    const before = await page.evaluate(() => Date.now());
    await Promise.all([page.waitForNavigation(BOUND), page.click('#now')]);
    await settle(page);
    const address = new URL(page.url()).searchParams, words = address.getAll('a');
    const [nows, zone] = await page.evaluate(t => {
      const text = ms => {
        const d = new Date(ms);
        return [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes()].join(' ');
      };
      const east = -new Date(t).getTimezoneOffset(), a = Math.abs(east);
      return [[text(t), text(t + 60000)], (east < 0 ? '-' : '+') + String(Math.floor(a / 60)).padStart(2, '0') +
              ':' + String(a % 60).padStart(2, '0')];
    }, before);
    check(words[0] === '66' && nows.includes(words[1]) && address.get('zone') === zone &&
          address.get('longitude') === '139.77' && (await orbState(page)).waiting &&
          !(await orbState(page)).ended,
          `Now starts the sky of this moment by the browser's clock, zone and place (${words[1]}, zone ${zone}, longitude ${address.get('longitude')})`);
    await page.close();
    const first = await openPage(ARGS, VIEWPORT, '', { help: true });
    const helpShown = p => p.$eval('#help', e => !e.hidden);
    check(await helpShown(first), 'the help shows on the first visit');
    await first.click('#helpClose');
    check(!await helpShown(first), 'Close takes it away');
    await first.reload();
    await settle(first);
    check(!await helpShown(first), 'and it does not come again');
    await first.keyboard.press('?');
    check(await helpShown(first) && await first.$eval('#help a', a => a.getAttribute('href')) === 'guide.html',
          '? shows it, with the link to the guide');
    const guide = await browser.newPage();
    await guide.goto(`${base}/guide.html`);
    await guide.waitForFunction(() => document.querySelector('#guide h2'), BOUND);
    check(await guide.$$eval('#guide h2', hs => hs.some(h => h.textContent === 'In a browser')),
          'the guide shows the README');
    await guide.close();
    await first.close();
  }

  // ---- Failures said on the page, and the icon -------------------------------------------------
  {
    for (const [what, address, words] of [
      ['orb.wasm missing', `${base}/without/orb.wasm/orb.html?a=66`, 'orb.wasm could not be loaded'],
      ['orb.js missing', `${base}/without/orb.js/orb.html?a=66`, 'orb.js could not be loaded'],
      ['opened from a file', `file://${path.join(options.web, 'orb.html')}`, 'cannot start from a file'],
    ]) {
      const page = await openPage([], VIEWPORT, '', { url: address });
      const line = await page.$eval('#failure', e => !e.hidden && e.textContent);
      check(line && line.includes(words) && line.includes('tools/web.sh'), `${what}: the page says so (${line})`);
      await page.close();
    }
    // A fault in the program: the page stops and says so.
    const page = await openPage(ARGS);
    await page.evaluate(() => {
      Module.orbShow = () => { throw new WebAssembly.RuntimeError('unreachable'); };
    });
    const p = await toPage(page, 80, 136);
    await page.mouse.click(p.x, p.y);
    await page.waitForFunction(() => orb.failure !== null, BOUND);
    const line = await page.$eval('#failure', e => !e.hidden && e.textContent);
    check(line && line.includes('fault') && line.includes('reload'), `a fault in the program: the page says so (${line})`);
    await page.close();
    // The icon: the one the native build cuts, at 32 x 32, and no request that fails.
    const icon = path.join(path.dirname(options.orb), 'install', 'icons', '32', 'orb.png');
    fs.copyFileSync(icon, path.join(out, 'icon.png'));
    const shown = await openPage(ARGS);
    const failed = [];
    shown.on('requestfailed', r => failed.push(r.url()));
    shown.on('response', r => { if (r.status() >= 400) failed.push(r.url()); });
    await shown.reload();
    await settle(shown);
    const same = await shown.evaluate(async urls => {
      const pixels = async url => {
        const bitmap = await createImageBitmap(await (await fetch(url)).blob());
        const work = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
        work.drawImage(bitmap, 0, 0);
        return [bitmap.width, ...work.getImageData(0, 0, bitmap.width, bitmap.height).data].join();
      };
      return (await pixels(urls[0])) === (await pixels(urls[1]));
    }, [new URL(await shown.$eval('link[rel=icon]', l => l.href)).href, `${base}/out/icon.png`]);
    check(same && failed.length === 0, `the page's icon is the native build's, and nothing it asks for fails (${failed})`);
    await shown.close();
  }

  // ---- The served page: tools/web_server.py ------------------------------------------------------
  {
    const served = spawn('python3', [path.join(path.dirname(new URL(import.meta.url).pathname), '..', '..',
                                               'tools', 'web_server.py'), options.web, '0'],
                         { stdio: ['ignore', 'pipe', 'ignore'] });
    try {
      const address = await new Promise((resolve, reject) => {
        let text = '';
        served.stdout.on('data', d => {
          text += d;
          const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(text);
          if (m) resolve(m[0]);
        });
        served.on('exit', () => reject(new Error('tools/web_server.py ended')));
      });
      const headers = await new Promise((resolve, reject) => {
        http.get(`${address}orb.wasm`, { headers: { 'Accept-Encoding': 'gzip' } }, res => {
          const chunks = [];
          res.on('data', c => chunks.push(c));
          res.on('end', () => resolve({ ...res.headers, body: Buffer.concat(chunks) }));
        }).on('error', reject);
      });
      check(headers['content-encoding'] === 'gzip' && headers['content-type'] === 'application/wasm' &&
            zlib.gunzipSync(headers.body).equals(fs.readFileSync(path.join(options.web, 'orb.wasm'))),
            `tools/web_server.py serves orb.wasm compressed (${headers.body.length} bytes)`);
      const page = await openPage([], VIEWPORT, '', { url: `${address}orb.html?a=66&a=${'1'.repeat(1100000)}` });
      const shown = await page.$eval('#note', e => e.textContent);
      check(shown.includes('too long a command line'),
            `an address of 1.1 MB reaches the page's own refusal (${shown.slice(0, 60)})`);
      await page.close();
    } finally {
      served.kill();
    }
  }

  // ---- The search box and the names on the chart -----------------------------------------------
  // A name typed into the box turns the view to it as --centre does, the names button draws
  // the names as --labels does; each is the picture drawn again, without the first picture's
  // credit, as the quit menu opened and closed by two right clicks draws it headless.
  {
    const ARGS = ['0', '2000 1 1'];
    const REDRAW = ['rclick 300 200', 'rclick 300 200'];
    const page = await openPage(ARGS);
    await page.type('#find', 'alpha Lyr');
    await page.keyboard.press('Enter');
    await settle(page);
    let state = await orbState(page);
    check(state.found && state.found.ok && state.found.text.startsWith('Vega, α Lyr, HR 7001: R.A. 18h'),
          `the search box finds alpha Lyr (${state.found && state.found.text})`);
    await expectPicture(page, ARGS, REDRAW, 'alpha Lyr typed into the search box', ['--centre', 'Vega']);
    await page.$eval('#find', b => { b.value = ''; });
    await page.type('#find', 'Vgea');
    await page.keyboard.press('Enter');
    await settle(page);
    state = await orbState(page);
    check(state.found && !state.found.ok && state.found.text.includes('the nearest names: Vega') &&
          await page.$eval('#note', n => n.classList.contains('error')),
          'an unknown name says so, with the nearest names');
    await expectPicture(page, ARGS, REDRAW, 'and leaves the view', ['--centre', 'Vega']);
    await page.click('#namesKey');
    await settle(page);
    await expectPicture(page, ARGS, REDRAW, 'Names', ['--centre', 'Vega', '--labels']);
    // The address holds the view found and the names; opened anew, the same picture.
    const link = new URL(page.url()).searchParams;
    check(link.get('labels') === '1' && !link.has('centre'),
          `the address holds the names and the view found (${page.url().slice(base.length)})`);
    const again = await openPage([], VIEWPORT, '', { url: page.url() });
    const differ = await samePicture(page, again);
    check(differ === 0, 'and opened in a new page draws the same picture' + (differ ? ` (${differ} differ)` : ''));
    await again.close();
    await page.close();
  }

  // ---- Figures: sizes and the time to the first screen ----------------------------------------
  const size = f => fs.statSync(path.join(options.web, f)).size;
  const gzipped = f => zlib.gzipSync(fs.readFileSync(path.join(options.web, f)), { level: 9 }).length;
  figures.wasm_bytes = size('orb.wasm');
  figures.wasm_gzip_bytes = gzipped('orb.wasm');
  figures.js_bytes = size('orb.js');
  figures.js_gzip_bytes = gzipped('orb.js');
  figures.html_bytes = size('orb.html');
  const firsts = [];
  for (let i = 0; i < 7; i++) {
    const page = await browser.newPage();
    await page.setViewport(VIEWPORT);
    await page.setCacheEnabled(false);
    await page.goto(`${base}/orb.html?a=66&a=1993+5+10+21+30`);
    await settle(page);
    firsts.push(await page.evaluate(() => [orb.firstPictureMs, orb.firstWaitMs]));
    await page.close();
  }
  const pictures = firsts.map(f => f[0]).sort((a, b) => a - b);
  const screens = firsts.map(f => f[1]).sort((a, b) => a - b);
  figures.first_picture_ms_median = pictures[3];
  figures.first_picture_ms_worst = pictures[6];
  figures.first_screen_ms_median = screens[3];
  figures.first_screen_ms_worst = screens[6];
  // What a visitor downloads: the page, its script, its program and its icon, as served
  // compressed (tools/web_server.py) and as they are.
  const visit = ['orb.html', 'orb.js', 'orb.wasm', 'favicon.png'];
  figures.visit_bytes = visit.reduce((n, f) => n + size(f), 0);
  figures.visit_gzip_bytes = visit.reduce((n, f) => n + (f.endsWith('.png') ? size(f) : gzipped(f)), 0);

  if (options.shots) {
    const page = await openPage(['80', '1993 2 1 0 0', '5', '84', '0'], { width: 1400, height: 900 });
    await click(page, 20, 88);  // the mode menu open
    const p = await toPage(page, 330, 60);
    await moveTo(page, p.x, p.y);
    await page.screenshot({ path: path.join(options.shots, 'web_page.png') });
    await page.close();
    const phone = await openPage(['66', '1993 5 10 21 30', '5', '35', '180'], PHONE);
    await phone.screenshot({ path: path.join(options.shots, 'web_phone.png') });
    await phone.close();
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

console.log('figures: ' + JSON.stringify(figures));
if (options.figures) fs.writeFileSync(options.figures, JSON.stringify(figures, null, 2) + '\n');
if (!options.out) fs.rmSync(out, { recursive: true, force: true });
console.log(failures === 0 ? 'all passed' : `${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
