#!/usr/bin/env python3
"""Serves ORB's page (a folder such as build-web/) on 127.0.0.1 only, for tools/web.sh --serve.

    tools/web_server.py DIR [PORT]     PORT 0 or none: a free port; the address is printed

The page's own script, program and text go out gzip-compressed to a browser that takes it
(each compressed once, again when the file changes). An address may be as long as a browser
sends (about 2 MB): the page refuses one it cannot hand to the program with its own message,
so the server must not answer it first with 414.
"""
import functools
import gzip
import http.server
import os
import sys

REQUEST_LINE_MAX = 4 << 20  # bytes of the request line taken: above a browser's address limit
COMPRESSED = {'.html', '.js', '.wasm', '.md', '.css', '.json'}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.md': 'text/plain; charset=utf-8'}
    compressed = {}  # path: (mtime, size, gzip bytes)

    # As the standard handler's, with a request line of up to REQUEST_LINE_MAX (it takes 64 KB).
    def handle_one_request(self):
        try:
            self.raw_requestline = self.rfile.readline(REQUEST_LINE_MAX + 1)
            if len(self.raw_requestline) > REQUEST_LINE_MAX:
                self.requestline = self.request_version = self.command = ''
                self.send_error(414)
                return
            if not self.raw_requestline:
                self.close_connection = True
                return
            if not self.parse_request():
                return
            method = getattr(self, 'do_' + self.command, None)
            if method is None:
                self.send_error(501, 'Unsupported method (%r)' % self.command)
                return
            method()
            self.wfile.flush()
        except TimeoutError as e:
            self.log_error('Request timed out: %r', e)
            self.close_connection = True

    def send_head(self):
        path = self.translate_path(self.path)
        takes_gzip = 'gzip' in self.headers.get('Accept-Encoding', '')
        if not (takes_gzip and os.path.splitext(path)[1] in COMPRESSED and os.path.isfile(path)):
            return super().send_head()
        stat = os.stat(path)
        kept = self.compressed.get(path)
        if kept is None or kept[:2] != (stat.st_mtime, stat.st_size):
            with open(path, 'rb') as f:
                kept = (stat.st_mtime, stat.st_size, gzip.compress(f.read(), 9))
            self.compressed[path] = kept
        body = kept[2]
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Last-Modified', self.date_time_string(stat.st_mtime))
        self.end_headers()
        return _Body(body)


class _Body:
    """The compressed bytes as the file object that send_head hands back."""
    def __init__(self, data):
        self.data = data

    def read(self, *_):
        data, self.data = self.data, b''
        return data

    def close(self):
        pass


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit('usage: tools/web_server.py DIR [PORT]')
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
    server = http.server.ThreadingHTTPServer(
        ('127.0.0.1', port), functools.partial(Handler, directory=sys.argv[1]))
    print(f'ORB is at http://127.0.0.1:{server.server_port}/orb.html (Ctrl+C ends)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
