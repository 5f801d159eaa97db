#!/usr/bin/python3
"""A stand-in PRTG server for the tests: answers the API paths from files in a directory.

prtg_server.py ROOT PORTFILE LOGFILE USER PASSWORD [CERT KEY]

Binds 127.0.0.1 on a free port, writes the port to PORTFILE, logs every request line to LOGFILE
and answers (401 for another account):
  /api/table.xml?content=sensortree   ROOT/tree.xml
  /api/table.xml?content=channels     ROOT/channels.xml
  /api/getstatus.xml                  ROOT/status.xml
With CERT and KEY it speaks HTTPS.
"""
import http.server
import os
import ssl
import sys
import urllib.parse

ROOT, PORTFILE, LOGFILE, USER, PASSWORD = sys.argv[1:6]
ANSWERS = {("/api/table.xml", "sensortree"): "tree.xml",
           ("/api/table.xml", "channels"): "channels.xml",
           ("/api/getstatus.xml", None): "status.xml"}


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(LOGFILE, "a", encoding="utf-8") as log:
            log.write(self.requestline + "\n")
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        if query.get("username") != [USER] or query.get("password") != [PASSWORD]:
            return self.answer(401, b"<prtg><error>Unauthorized</error></prtg>")
        name = ANSWERS.get((url.path, query.get("content", [None])[0]))
        if name is None:
            return self.answer(404, b"<prtg><error>Unknown API call</error></prtg>")
        with open(os.path.join(ROOT, name), "rb") as answer:
            self.answer(200, answer.read())

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/xml; charset=UTF-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
if len(sys.argv) > 7:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[6], sys.argv[7])
    server.socket = context.wrap_socket(server.socket, server_side=True)
with open(PORTFILE + ".tmp", "w") as port:
    port.write(str(server.server_address[1]))
os.rename(PORTFILE + ".tmp", PORTFILE)
server.serve_forever()
