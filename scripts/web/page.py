# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's page in Debian's Chromium, headless, served from 127.0.0.1.

Shared by scripts/web/drive-page and bench/web-page. The server runs in this
process and keeps a log of what it was asked for; Chromium is driven through
its driver, and input goes in through the DevTools protocol, at the page's
own coordinates, as a mouse, a touch screen or a keyboard would send it.
"""
import base64
import functools
import http.server
import io
import json
import os
import pathlib
import threading
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class Server:
    """Serves a folder on a free port of 127.0.0.1. With `compressed`, a
    file's .gz copy goes out in its place, as a server set up as the
    package's README says does."""

    def __init__(self, folder, compressed=False):
        self.bytes_sent = 0
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript"}

            def log_message(self, *args):
                pass

            def send_head(self):
                if compressed and "gzip" in self.headers.get("Accept-Encoding", ""):
                    path = pathlib.Path(self.translate_path(self.path))
                    packed = path.with_name(path.name + ".gz")
                    if packed.is_file():
                        return self.send_packed(path, packed)
                return super().send_head()

            def send_packed(self, path, packed):
                data = open(packed, "rb")
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(str(path)))
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(os.fstat(data.fileno()).st_size))
                self.end_headers()
                return data

            def copyfile(self, source, target):
                before = source.tell()
                super().copyfile(source, target)
                server.bytes_sent += source.tell() - before

        handler = functools.partial(Handler, directory=str(folder))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """Headless Chromium with a fresh profile, a window of the given size in
    CSS pixels and the given device pixel ratio; `accessibility` builds the
    page's accessibility tree as a screen reader's presence makes it."""

    def __init__(self, width=1280, height=900, scale=1, accessibility=False):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        # A closed network: nothing of Chromium's own reaches out.
        for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--use-angle=swiftshader",
                     "--enable-unsafe-swiftshader", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", f"--window-size={width},{height}",
                     f"--force-device-scale-factor={scale}"):
            options.add_argument(flag)
        if accessibility:
            options.add_argument("--force-renderer-accessibility")
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.cdp("Emulation.setDeviceMetricsOverride",
                 width=width, height=height, deviceScaleFactor=scale, mobile=False)
        self.scale = scale

    def close(self):
        self.driver.quit()

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def script(self, source, *args):
        return self.driver.execute_script(source, *args)

    def open(self, url):
        self.driver.get(url)

    def state(self):
        return self.script("return document.documentElement.dataset.state")

    def wait_for_state(self, state, timeout=120):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            current = self.state()
            if current == state:
                return
            if current == "failed":
                raise RuntimeError("the page says it failed: " + self.script(
                    "return document.getElementById('failed-reason').textContent"))
            time.sleep(0.1)
        raise RuntimeError(f"the page did not reach the state {state!r}; it is {self.state()!r}")

    def picture(self):
        """The page as shown, in device pixels."""
        shot = self.cdp("Page.captureScreenshot", format="png")
        return Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")

    def settle(self, seconds=0.15):
        """Lets the program handle what came in and draw two frames."""
        self.driver.execute_async_script(
            "const done = arguments[0];"
            "requestAnimationFrame(() => requestAnimationFrame(() => done()));")
        time.sleep(seconds)

    # Input, at CSS pixel coordinates of the page.

    def click(self, point, settle=True):
        x, y = point
        self.cdp("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=1, clickCount=1)
        if settle:
            self.settle()

    def tap(self, point):
        x, y = point
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.settle()

    def drag_touch(self, start, end, steps=12):
        (x0, y0), (x1, y1) = start, end
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x0, "y": y0}])
        for step in range(1, steps + 1):
            x = x0 + (x1 - x0) * step / steps
            y = y0 + (y1 - y0) * step / steps
            self.cdp("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x, "y": y}])
            time.sleep(0.02)
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.settle(0.6)

    KEYS = {
        "Tab": (9, "Tab"), "Enter": (13, "Enter"), "Space": (32, "Space"), "Down": (40, "ArrowDown"),
        "Up": (38, "ArrowUp"), "Home": (36, "Home"), "End": (35, "End"), "Right": (39, "ArrowRight"),
        "Left": (37, "ArrowLeft"), "Escape": (27, "Escape"),
    }
    MODIFIERS = {"Alt": (1, 18, "AltLeft"), "Ctrl": (2, 17, "ControlLeft"), "Shift": (8, 16, "ShiftLeft")}

    def key(self, name, *modifiers):
        """Presses a key, named as in KEYS or a letter, with modifiers held."""
        mask = 0
        for modifier in modifiers:
            bit, code, where = self.MODIFIERS[modifier]
            mask |= bit
            self.cdp("Input.dispatchKeyEvent", type="rawKeyDown", modifiers=mask, key=modifier,
                     code=where, windowsVirtualKeyCode=code)
        if name in self.KEYS:
            code, key = self.KEYS[name]
            where = {"Space": "Space", "Tab": "Tab", "Enter": "Enter", "Escape": "Escape"}.get(name, key)
            text = {"Enter": "\r", "Space": " "}.get(name, "")
            key = " " if name == "Space" else key
        else:
            code, key, where = ord(name.upper()), name.lower(), "Key" + name.upper()
            text = "" if mask & 3 else key
        press = dict(modifiers=mask, key=key, code=where, windowsVirtualKeyCode=code)
        self.cdp("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", text=text, **press)
        self.cdp("Input.dispatchKeyEvent", type="keyUp", **press)
        for modifier in reversed(modifiers):
            bit, code, where = self.MODIFIERS[modifier]
            mask &= ~bit
            self.cdp("Input.dispatchKeyEvent", type="keyUp", modifiers=mask, key=modifier,
                     code=where, windowsVirtualKeyCode=code)
        self.settle()

    # What a screen reader is given.

    def accessibility_tree(self):
        """The page's accessibility tree, as Chromium gives it to a screen
        reader."""
        self.cdp("Accessibility.enable")
        return AccessibilityTree(self.cdp("Accessibility.getFullAXTree")["nodes"])

    def emulate(self, width, height, scale, mobile):
        """A device of that size in CSS pixels and pixel ratio: a phone or
        tablet (mobile, touch) or a desktop's window."""
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                 mobile=mobile, screenOrientation={"type": "portraitPrimary" if height > width else
                                                   "landscapePrimary", "angle": 0 if height > width else 90})
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=1)
        self.scale = scale

    # What the page asked for and kept.

    def network_requests(self):
        """The URLs the page asked for since the last call."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def stored(self):
        """Whatever the page keeps in the browser: cookies, local and session
        storage, IndexedDB's databases and the cache storage."""
        return self.driver.execute_async_script("""
            const done = arguments[0];
            (async () => {
                const found = {};
                if (document.cookie) found.cookies = document.cookie;
                if (localStorage.length) found.localStorage = localStorage.length;
                if (sessionStorage.length) found.sessionStorage = sessionStorage.length;
                const databases = indexedDB.databases ? await indexedDB.databases() : [];
                if (databases.length) found.indexedDB = databases.map((d) => d.name);
                if (self.caches) {
                    const caches = await self.caches.keys();
                    if (caches.length) found.caches = caches;
                }
                return found;
            })().then(done, (error) => done({error: String(error)}));
        """)


class AccessibilityTree:
    """Nodes of Chromium's accessibility tree (DevTools' AXNode): their
    role, name and properties."""

    def __init__(self, nodes):
        self.nodes = [node for node in nodes if not node.get("ignored")]
        self.by_dom = {node.get("backendDOMNodeId"): node for node in self.nodes}

    @staticmethod
    def role(node):
        return node.get("role", {}).get("value")

    @staticmethod
    def name(node):
        return node.get("name", {}).get("value", "")

    @staticmethod
    def property(node, name):
        for found in node.get("properties", []):
            if found["name"] == name:
                return found["value"].get("value", found["value"].get("relatedNodes"))
        return None

    def all(self, role):
        return [node for node in self.nodes if self.role(node) == role]

    def find(self, role, name):
        return next((node for node in self.all(role) if self.name(node) == name), None)

    def children(self, node, role):
        kids = set(node.get("childIds", []))
        return [child for child in self.nodes if child["nodeId"] in kids and self.role(child) == role]

    def focused(self):
        """The focused element's node, or the node its active descendant
        names."""
        node = next((node for node in reversed(self.nodes)
                     if self.property(node, "focused") and self.role(node) != "RootWebArea"), None)
        related = self.property(node, "activedescendant") if node else None
        if related:
            return self.by_dom.get(related[0]["backendDOMNodeId"])
        return node
