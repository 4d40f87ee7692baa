#!/usr/bin/env python3
"""Makes the served folder from the linked game: the page and its service worker stamped with the
build's version and file sizes, and every text-like file precompressed (gzip, and brotli where
the brotli tool is installed).
usage: pack.py SOURCE_WEB_DIR BUILD_DIR"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

src, out = sys.argv[1], sys.argv[2]
# What the page fetches itself, with progress; then what the service worker keeps besides.
GAME = ["boxwork.js", "boxwork.wasm", "boxwork.data"]
PAGE = ["./", "manifest.webmanifest", "icon-32.png", "icon-192.png", "icon-512.png"]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


shutil.copyfile(os.path.join(src, "manifest.webmanifest"), os.path.join(out, "manifest.webmanifest"))
page = read(os.path.join(src, "index.html"))
worker = read(os.path.join(src, "sw.js"))
version = hashlib.sha256()
for part in [read(os.path.join(out, name)) for name in GAME + PAGE[1:]] + [page, worker]:
    version.update(hashlib.sha256(part).digest())
build = {"version": version.hexdigest()[:16],
         "files": {name: os.path.getsize(os.path.join(out, name)) for name in GAME}}
write(os.path.join(out, "index.html"), page.replace(b"@BUILD@", json.dumps(build).encode()))
write(os.path.join(out, "sw.js"), worker.replace(b"@VERSION@", build["version"].encode())
      .replace(b"@FILES@", json.dumps(PAGE + GAME).encode()))

brotli = shutil.which("brotli")
for name in GAME + ["index.html", "sw.js", "manifest.webmanifest"]:
    path = os.path.join(out, name)
    # No name or time in the header: the same build gives the same bytes.
    with open(path + ".gz", "wb") as f, gzip.GzipFile("", "wb", 9, f, mtime=0) as z:
        z.write(read(path))
    if brotli:
        subprocess.run([brotli, "--best", "--force", "--output=" + path + ".br", path], check=True)
    elif os.path.exists(path + ".br"):
        os.remove(path + ".br")
