#!/usr/bin/env python3
"""Checks the help pages as a browser shows them: every page of the data's help
folder is loaded in headless Chromium and its DOM read back; every help context
of the program (the table in HelpTopics.cpp) must name a page that exists and
an anchor that the page holds, and every link between the pages must reach an
existing page and anchor. Fails with a line per fault.

    tools/help/check_help.py DATA_HELP_FOLDER HelpTopics.cpp
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from urllib.parse import unquote, urlparse


def chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    sys.exit("error: no chromium on PATH")


def dump_dom(browser, profile, path):
    args = [browser, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + profile, "--dump-dom", "file://" + path]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        args.insert(1, "--no-sandbox")
    run = subprocess.run(args, capture_output=True, text=True, timeout=120)
    if run.returncode != 0 or "<body" not in run.stdout:
        sys.exit(f"error: chromium did not load {path}: {run.stderr.strip()[-400:]}")
    return run.stdout


def main():
    folder, table = os.path.abspath(sys.argv[1]), sys.argv[2]
    contexts = re.findall(r'\{(\d+), "([^"]+)"\}', open(table, encoding="utf-8").read())
    if not contexts:
        sys.exit("error: no help contexts in " + table)
    pages = sorted(p for p in os.listdir(folder) if p.endswith(".html"))
    browser = chromium()
    ids, links = {}, {}
    with tempfile.TemporaryDirectory(prefix="tavlo-help-") as profile:
        for page in pages:
            dom = dump_dom(browser, profile, os.path.join(folder, page))
            ids[page] = set(re.findall(r'\sid="([^"]+)"', dom))
            links[page] = re.findall(r'<a\s[^>]*href="([^"]+)"', dom)
            if "<h1>" not in dom or "</main>" not in dom:
                print(f"{page}: the page did not render its heading and body")
    faults = []
    for context, target in contexts:
        page, _, anchor = target.partition("#")
        if page not in ids:
            faults.append(f"context {context}: no page {page}")
        elif anchor and anchor not in ids[page]:
            faults.append(f"context {context}: {page} has no anchor #{anchor}")
    for page, hrefs in links.items():
        if "index.html" not in hrefs:
            faults.append(f"{page}: no link back to index.html")
        for href in hrefs:
            url = urlparse(href)
            if url.scheme in ("http", "https", "mailto"):
                continue
            target = os.path.basename(unquote(url.path)) if url.path else page
            if target not in ids:
                faults.append(f"{page}: link {href} reaches no page")
            elif url.fragment and url.fragment not in ids[target]:
                faults.append(f"{page}: link {href} reaches no anchor")
    for fault in faults:
        print(fault)
    print(f"{len(pages)} pages, {len(contexts)} contexts, {sum(map(len, links.values()))} links checked")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
