"""Headless Chromium driven over its remote debugging protocol, for the browser tests.

Chromium is Debian's; nothing is downloaded. The page is served from a folder on the
loopback address by a small server in this process, and every other host name is made
unresolvable, so a run never reaches past this machine.
"""
import base64
import http.server
import json
import os
import shutil
import socketserver
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket  # Debian's python3-websocket

CHROMIUM = "/usr/bin/chromium"


class PageServer:
    """Serves a folder on 127.0.0.1 with the types a WebAssembly page needs."""

    def __init__(self, folder):
        handler = lambda *a, **kw: _QuietHandler(*a, directory=folder, **kw)
        self.httpd = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self.httpd.daemon_threads = True
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    @property
    def url(self):
        return "http://127.0.0.1:%d/" % self.httpd.server_address[1]

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def log_message(self, *args):
        pass


class BrowserError(RuntimeError):
    pass


class Browser:
    """One headless Chromium with a fresh profile and one page, closed with the object."""

    def __init__(self, width, height, languages=None):
        self.profile = tempfile.mkdtemp(prefix="talune-chromium-")
        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--user-data-dir=" + self.profile,
                 "--remote-debugging-port=0", "--window-size=%d,%d" % (width, height),
                 "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                 "--autoplay-policy=user-gesture-required"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses its sandbox to root
        self.process = subprocess.Popen([CHROMIUM, *flags, "about:blank"], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.console = []
        self.answered = []  # addresses of the requests answered by answer_requests()
        self._answer = None
        self._next_id = 0
        self._events = []
        try:
            port = self._debugging_port()
            pages = self._wait(lambda: [t for t in self._targets(port) if t["type"] == "page"], 20, "a page target")
            self.socket = websocket.create_connection(pages[0]["webSocketDebuggerUrl"], timeout=30)
            self.call("Runtime.enable")
            self.call("Page.enable")
            # The page's viewport exactly, without the window's own frame.
            self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                      mobile=False)
            self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
            if languages:  # what the page reads as the player's languages
                agent = self.call("Browser.getVersion")["userAgent"]
                self.call("Network.setUserAgentOverride", userAgent=agent, acceptLanguage=languages)
        except Exception:
            self.close()
            raise

    def _debugging_port(self):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        def read():
            with open(port_file) as f:
                return f.read().split()
        words = self._wait(lambda: os.path.exists(port_file) and read(), 20, "the debugging port")
        return int(words[0])

    @staticmethod
    def _targets(port):
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port, timeout=5) as answer:
            return json.load(answer)

    @staticmethod
    def _wait(condition, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                value = condition()
            except OSError:
                value = None
            if value:
                return value
            time.sleep(0.1)
        raise BrowserError("timed out waiting for " + what)

    def call(self, method, **params):
        self._next_id += 1
        mine = self._next_id
        self.socket.send(json.dumps({"id": mine, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == mine:
                if "error" in message:
                    raise BrowserError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self._note(message)

    def answer_requests(self, url_pattern, body):
        """Answers the page's requests whose address matches the pattern ('*' for anything)
        with the body, from any origin, before they leave the browser."""
        self._answer = base64.b64encode(body.encode()).decode()
        self.call("Fetch.enable", patterns=[{"urlPattern": url_pattern}])

    def _note(self, message):
        method = message.get("method")
        if method == "Fetch.requestPaused":
            params = message["params"]
            self.answered.append(params["request"]["url"])
            self._next_id += 1  # its own answer is of no interest
            self.socket.send(json.dumps({"id": self._next_id, "method": "Fetch.fulfillRequest", "params": {
                "requestId": params["requestId"], "responseCode": 200, "body": self._answer,
                "responseHeaders": [{"name": "Content-Type", "value": "text/plain; charset=utf-8"},
                                    {"name": "Access-Control-Allow-Origin", "value": "*"}]}}))
        if method == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif method == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))

    def evaluate(self, expression, awaited=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=awaited)
        if "exceptionDetails" in result:
            raise BrowserError("page script failed: %s" % result["exceptionDetails"])
        return result["result"].get("value")

    def wait_for(self, expression, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.05)
        raise BrowserError("timed out after %g s waiting for %s; console:\n%s" % (seconds, what, "\n".join(self.console)))

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    def tap(self, x, y):
        """A touch at page pixels (x, y), as a phone's finger gives it."""
        point = [{"x": x, "y": y}]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        time.sleep(0.05)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def click(self, x, y):
        """A mouse press and release at page pixels (x, y)."""
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)
            time.sleep(0.05)

    def screenshot(self, path, width, height):
        shot = self.call("Page.captureScreenshot", format="png",
                         clip={"x": 0, "y": 0, "width": width, "height": height, "scale": 1})
        with open(path, "wb") as out:
            out.write(base64.b64decode(shot["data"]))

    def close(self):
        if getattr(self, "socket", None):
            self.socket.close()
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
