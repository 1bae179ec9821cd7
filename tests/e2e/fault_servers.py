#!/usr/bin/env python3
"""Misbehaving exporters on 127.0.0.1, one port each, for the remote window's fault test.

  fault_servers.py PORTS_FILE HEAL_FILE [CERT KEY]

Writes "name port" lines to PORTS_FILE once every server listens. Until HEAL_FILE exists each server
misbehaves in its own way; from then on each answers a good scrape (the TLS one keeps its wrong
certificate). Ends by itself after a few minutes, so nothing it starts outlives a test.
"""
import os
import socket
import ssl
import sys
import threading
import time

LIFETIME = 240  # seconds
GOOD = (b"node_memory_MemTotal_bytes 8.589934592e+09\nnode_memory_MemAvailable_bytes 2.147483648e+09\n"
        b"node_memory_SwapTotal_bytes 0\nnode_memory_SwapFree_bytes 0\n")


def reply(status, ctype, body, extra=b""):
    head = b"HTTP/1.1 " + status + b"\r\n"
    if ctype:
        head += b"Content-Type: " + ctype + b"\r\n"
    return head + extra + b"Content-Length: " + str(len(body)).encode() + b"\r\nConnection: close\r\n\r\n" + body


def silent(conn):
    time.sleep(LIFETIME)


def drip(conn):
    conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100000\r\n\r\n")
    for _ in range(LIFETIME):
        conn.sendall(b"n")
        time.sleep(1)


def huge(conn):
    conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain; version=0.0.4\r\nConnection: close\r\n\r\n")
    chunk = b"node_filler_total 1\n" * 3277  # about 64 KB
    for _ in range(100 * 1024 * 1024 // len(chunk)):
        conn.sendall(chunk)


def garbage(conn):
    conn.sendall(reply(b"200 OK", b"text/plain; version=0.0.4", bytes(range(256)) * 16))


def no_memory(conn):
    conn.sendall(reply(b"200 OK", b"text/plain; version=0.0.4", b"# TYPE node_load1 gauge\nnode_load1 0.5\n"))


def wrong_type(conn):
    conn.sendall(reply(b"200 OK", b"text/html; charset=utf-8", b"<html><body>Sign in</body></html>"))


def redirect_loop(conn):
    conn.sendall(reply(b"302 Found", b"", b"", b"Location: /metrics\r\n"))


def not_found(conn):
    conn.sendall(reply(b"404 Not Found", b"text/plain", b"404 page not found\n"))


def good(conn):
    conn.sendall(reply(b"200 OK", b"text/plain; version=0.0.4; charset=utf-8", GOOD))


FAULTS = {
    "silent": silent, "drip": drip, "huge": huge, "garbage": garbage, "no-memory": no_memory,
    "wrong-type": wrong_type, "redirect-loop": redirect_loop, "not-found": not_found,
}


def serve(listener, fault, heal, tls):
    while True:
        conn, _ = listener.accept()
        threading.Thread(target=answer, args=(conn, fault, heal, tls), daemon=True).start()


def answer(conn, fault, heal, tls):
    try:
        if tls:
            conn = tls.wrap_socket(conn, server_side=True)
        conn.settimeout(LIFETIME)
        request = b""
        while b"\r\n\r\n" not in request:
            data = conn.recv(4096)
            if not data:
                return
            request += data
        (good if os.path.exists(heal) else fault)(conn)
    except (OSError, ssl.SSLError):
        pass  # the client went, as it may at any time
    finally:
        try:
            conn.close()
        except OSError:
            pass


def listen():
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", 0))
    s.listen(16)
    return s


def main(argv):
    ports, heal = argv[0], argv[1]
    servers = [(name, fault, None) for name, fault in FAULTS.items()]
    if len(argv) >= 4:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(argv[2], argv[3])
        servers.append(("wrong-certificate", good, tls))
    lines = []
    for name, fault, tls in servers:
        s = listen()
        threading.Thread(target=serve, args=(s, fault, heal, tls), daemon=True).start()
        lines.append(f"{name} {s.getsockname()[1]}\n")
    with open(ports + ".part", "w") as f:
        f.writelines(lines)
    os.rename(ports + ".part", ports)
    time.sleep(LIFETIME)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
