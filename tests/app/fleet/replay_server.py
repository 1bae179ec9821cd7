#!/usr/bin/env python3
"""A query server's instant-query answers for a fleet of the test's own, on 127.0.0.1.

Usage: replay_server.py PORT-FILE MODE [MACHINES [PREFIX]]

Prints the port it listens on into PORT-FILE, then answers /api/v1/query as the real server does:
MODE "fleet" gives MACHINES machines (host-0000:9100, ...) with figures that follow from their
number (machine i: load (i * 37 % 101) / 100 of 16 GiB, pressure i / 10000, swap i MiB), in the
server's own JSON layout; "error" a refused query (400, bad_data); "garbage" an HTML page;
"badjson" JSON cut short; "bearer" the fleet to a request that carries the token
"fleet-token" (or user "ada", password "fleet-token"), else 401. PREFIX puts the API under a path
of its own, as a proxy in front of a server does; anything else is not found. It ends itself after a minute, whatever happens.
"""
import base64
import json
import os
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlparse

port_file, mode = sys.argv[1], sys.argv[2]
machines = int(sys.argv[3]) if len(sys.argv) > 3 else 500
prefix = sys.argv[4] if len(sys.argv) > 4 else ""
GIB = 1024 ** 3


def figure(query, i):
    load = (i * 37 % 101) / 100
    if query.startswith("up"):
        return 1
    if query.startswith("1 - "):
        return load
    if query.startswith("node_memory_MemAvailable"):
        return (1 - load) * 16 * GIB
    if query.startswith("rate("):
        return i / 10000
    return i * 1024 * 1024  # swap used


def fleet_reply(query):
    result = []
    for i in range(machines):
        metric = {"instance": "host-%04d:9100" % i, "job": "node"}
        if query.startswith("up"):
            metric["__name__"] = "up"
        result.append({"metric": metric, "value": [1799085966.13, repr(float(figure(query, i)))]})
    return {"status": "success", "data": {"resultType": "vector", "result": result}}


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def send(self, status, ctype, body):
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urlparse(self.path)
        if url.path != prefix + "/api/v1/query":
            return self.send(404, "text/plain", b"404 page not found\n")
        query = parse_qs(url.query).get("query", [""])[0]
        if mode == "bearer":
            given = self.headers.get("Authorization", "")
            if given not in ("Bearer fleet-token", "Basic " + base64.b64encode(b"ada:fleet-token").decode()):
                return self.send(401, "text/plain", b"Unauthorized\n")
            self.send(200, "application/json", json.dumps(fleet_reply(query)).encode())
        elif mode == "fleet":
            self.send(200, "application/json", json.dumps(fleet_reply(query)).encode())
        elif mode == "error":
            self.send(400, "application/json", json.dumps({
                "status": "error", "errorType": "bad_data",
                "error": "invalid parameter \"query\": 1:6: parse error: unclosed left parenthesis"}).encode())
        elif mode == "garbage":
            self.send(200, "text/html", b"<html><body>It works!</body></html>")
        else:
            self.send(200, "application/json", b'{"status":"success","data":{"resultType":"vec')


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
threading.Timer(60, server.shutdown).start()
with open(port_file + ".part", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(port_file + ".part", port_file)
server.serve_forever()
