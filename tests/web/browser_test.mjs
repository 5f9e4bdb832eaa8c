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
//     start again, saving a recording under way first.
// What it measures (printed, and written to --figures): the sizes of the wasm and the script,
// the time to the first screen from 127.0.0.1, the CPU per page of a continuous run.
// --shots writes pictures of the page for the README.
import { execFileSync } from 'node:child_process';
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
                '.png': 'image/png' };
// Addresses up to the browser's own limit (2 MB) are served: the hostile ones are that long.
const server = http.createServer({ maxHeaderSize: 4 << 20 }, (req, res) => {
  const url = new URL(req.url, 'http://127.0.0.1');
  const [root, rest] = url.pathname.startsWith('/out/')
      ? [out, url.pathname.slice(5)] : [options.web, url.pathname.slice(1)];
  const file = path.join(root, path.normalize(rest));
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file)) {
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
                     '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', `--user-data-dir=${profile}`];
if (process.getuid && process.getuid() === 0) browserArgs.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true,
                                         args: browserArgs, userDataDir: profile });
const VIEWPORT = { width: 1400, height: 900 };  // the picture at scale 2

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// Opens the page with ORB's arguments; resolves once the program waits for the mouse.
async function openPage(args, viewport = VIEWPORT, extra = '') {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('pageerror', e => console.log(`page error: ${e.message}`));
  const query = [extra, ...args.map(a => 'a=' + encodeURIComponent(a))].filter(q => q).join('&');
  await page.goto(`${base}/orb.html${query ? '?' + query : ''}`);
  await settle(page);
  return page;
}

// Resolves once the program waits for the mouse (it has taken in everything it was given)
// or has ended.
async function settle(page) {
  await page.waitForFunction(() => window.orb && (window.orb.waiting || window.orb.ended),
                             { timeout: 20000, polling: 'raf' });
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
  await page.mouse.click(p.x, p.y, { button });
  await sleep(30);
  await settle(page);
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
    const press = async key => { await page.keyboard.press(key); await sleep(30); await settle(page); };
    await press('Period');  // one step forward: a click on ▶
    await expectPicture(page, ARGS, ['click 80 136'], 'the key . is a click on ▶');
    await press('ArrowLeft');  // the bottom strip left of its middle
    await page.click('#dateTime');
    await page.keyboard.type('2026 12 20 21 0x.');  // x is not taken; . is the field's here
    await press('Enter');
    await press('Comma');  // one step back: a click on ◁
    await page.click('#language');
    await sleep(30);
    await settle(page);
    await expectPicture(page, ARGS, ['click 80 136', 'click 220 392',
                                     'type date-time 2026 12 20 21 0.', 'click 48 136',
                                     'type language en'],
                        'the arrow, the date-time field, the key , and English');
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
    const downloaded = async name => {
      const done = () => fs.existsSync(path.join(downloads, name)) &&
          !fs.readdirSync(downloads).some(f => f.endsWith('.crdownload'));
      for (let i = 0; i < 600 && !done(); i++) await sleep(50);
      return done();
    };
    await page.click('#save');
    const saved = await downloaded('orb-0001.png');
    check(saved, 'Save PNG downloads orb-0001.png');
    if (saved) {
      const { differ } = await compareWith(page, 'downloads/orb-0001.png');
      check(differ === 0, 'it holds the picture the canvas shows');
    }
    // A recording of the picture as it stands plays as a video of it.
    await page.click('#record');
    await sleep(300);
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
    await click(page, 80, 136);  // ▶, so that the picture changes while it records
    await sleep(300);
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
    await page.goto(`${base}/orb.html?a=66`);
    await settle(page);
    await page.click('#record');
    check(await page.$eval('#note', e => e.textContent) === 'This browser cannot record video.' &&
          await page.$eval('#record', b => b.textContent) === 'Record video',
          'a browser that records no WebM: Record video says so');
    await page.close();
  }

  // ---- Touch: a tap is a left click, a long press a right click ---------------------------------
  {
    const page = await openPage(ARGS, { ...VIEWPORT, hasTouch: true });
    const p = await toPage(page, 80, 136);
    await page.touchscreen.tap(p.x, p.y);
    await sleep(30);
    await settle(page);
    await expectPicture(page, ARGS, ['click 80 136'], 'a tap on ▶');
    const q = await toPage(page, 300, 200);
    await page.touchscreen.touchStart(q.x, q.y);
    await sleep(700);
    await page.touchscreen.touchEnd();
    await sleep(30);
    await settle(page);
    await expectPicture(page, ARGS, ['click 80 136', 'rclick 300 200'],
                        'a long press opens the quit menu');
    await page.close();
  }

  // ---- The pointer follows the program ---------------------------------------------------------
  {
    const page = await openPage(ARGS);
    await click(page, 500, 200);  // the sky: this point comes to the middle column
    const moved = (await orbState(page)).pointer;
    check(moved.x !== 500, `a recentring click moves the pointer (to ${moved.x}, ${moved.y})`);
    const p = await toPage(page, 500, 200);
    await page.mouse.move(p.x + 20, p.y);  // 20 CSS pixels right: 10 screen pixels at scale 2
    await sleep(30);
    await settle(page);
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
      await page.mouse.move(p.x, p.y);
      await sleep(30);
      await settle(page);
      return page.evaluate(() => document.title);
    };
    // Betelgeuse, star 386 of the catalog, at its pixel in the headless run's positions.
    const csv = path.join(out, 'readout.csv');
    execFileSync(options.orb, ['--headless', '--positions', csv, '--', ...args]);
    const row = fs.readFileSync(csv, 'utf8').split('\n').find(l => l.startsWith('386,2061,'));
    const [, , bx, by] = row.split(',').map(Number);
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
    await page.mouse.move(5, 5);  // off the canvas
    await sleep(100);
    check(await page.evaluate(() => document.title) === 'ORB', 'off the canvas: nothing');
    await page.close();
  }

  // ---- ▶▶ runs one page a refresh until a click stops it; the CPU it takes ----------------------
  {
    const page = await openPage(ARGS);
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics
        .find(m => m.name === 'TaskDuration').value;
    const p = await toPage(page, 110, 136);
    await page.mouse.click(p.x, p.y);  // ▶▶
    await sleep(200);
    const start = await orbState(page);
    const task0 = await taskSeconds();
    const t0 = Date.now();
    await sleep(2000);
    const run = await orbState(page);
    const task1 = await taskSeconds();
    const seconds = (Date.now() - t0) / 1000;
    const pages = run.pages - start.pages;
    check(!run.waiting && pages > 0, `▶▶ runs on by itself (${pages} pages in ${seconds} s)`);
    check(pages <= seconds * 75, 'at no more than one page a display refresh');
    figures.pages_per_second = pages / seconds;
    figures.cpu_ms_per_page = (task1 - task0) * 1000 / pages;
    figures.program_ms_per_page = (run.busyMs - start.busyMs) / pages;
    await click(page, 110, 136);  // stops it
    const stopped = await orbState(page);
    await sleep(300);
    const later = await orbState(page);
    check(stopped.waiting && later.pages === stopped.pages,
          'a click stops it: the program waits and shows no more pages');
    // Waiting, the program does not run at all until the person acts: no busy loop.
    const idle0 = await taskSeconds();
    await sleep(1000);
    const idle = await orbState(page);
    figures.idle_cpu_ms_per_second = (await taskSeconds() - idle0) * 1000;
    check(idle.waiting && idle.busyMs === later.busyMs && idle.pictures === later.pictures,
          'while it waits the program does not run');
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
    await sleep(300);
    await Promise.all([page.waitForNavigation(), page.click('#again')]);
    await settle(page);
    const again = await orbState(page);
    check(!again.ended && again.waiting, 'Start again starts the program anew');
    const saved = () => fs.existsSync(path.join(downloads, 'orb.webm')) &&
        !fs.readdirSync(downloads).some(f => f.endsWith('.crdownload'));
    for (let i = 0; i < 100 && !saved(); i++) await sleep(50);
    check(saved() && fs.statSync(path.join(downloads, 'orb.webm')).size > 0,
          'Start again while recording saves the recording first');
    await page.close();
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
    firsts.push(await page.evaluate(() => window.orb.firstWaitMs));
    await page.close();
  }
  firsts.sort((a, b) => a - b);
  figures.first_screen_ms_median = firsts[3];
  figures.first_screen_ms_worst = firsts[6];

  if (options.shots) {
    const page = await openPage(['80', '1993 2 1 0 0', '5', '84', '0'], { width: 1400, height: 900 });
    await click(page, 20, 88);  // the mode menu open
    await page.mouse.move(...Object.values(await toPage(page, 330, 60)));
    await sleep(50);
    await settle(page);
    await page.screenshot({ path: path.join(options.shots, 'web_page.png') });
    await page.close();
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
