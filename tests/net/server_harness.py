"""A mavo-server on a loopback port for the network tests, and small clients for it.

Every socket here connects to 127.0.0.1 only, and every wait is bounded."""

import json
import os
import socket
import subprocess
import threading

WAIT = 30  # seconds any single wait may take before the test fails


class Server:
    """mavo-server started with the arguments, on a free loopback port."""

    def __init__(self, binary, *arguments):
        self.process = subprocess.Popen(
            [binary, "--port", "0", "--listen", "127.0.0.1", *arguments],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.codes = []
        self.port = None
        timer = threading.Timer(WAIT, self.process.kill)
        timer.start()
        try:
            for line in self.process.stdout:
                if line.startswith("code "):
                    self.codes.append(line.split()[1])
                if line.startswith("listening on 127.0.0.1:"):
                    self.port = int(line.rsplit(":", 1)[1])
                    break
        finally:
            timer.cancel()
        if self.port is None:
            raise AssertionError("mavo-server did not listen: " + self.process.stderr.read())
        self.code = self.codes[0] if self.codes else None

    def finish(self, timeout=WAIT):
        """Waits for the server's end: (status, standard output, standard error)."""
        try:
            out, err = self.process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            out, err = self.process.communicate()
            raise AssertionError("mavo-server did not end; its log:\n" + err)
        return self.process.returncode, out, err

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.communicate()


class Client:
    """One connection to the server, line by line."""

    def __init__(self, port, receive_buffer=None):
        self.socket = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        if receive_buffer is not None:
            self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
        self.socket.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.socket.settimeout(WAIT)
        self.socket.connect(("127.0.0.1", port))
        self.reader = self.socket.makefile("r", encoding="utf-8", newline="\n")
        self.lines = []  # every message received, in order

    def send(self, text):
        self.socket.sendall(text.encode() if isinstance(text, str) else text)

    def send_json(self, message):
        self.send(json.dumps(message) + "\n")

    def read(self):
        """The next message, or None once the host has closed the connection."""
        try:
            line = self.reader.readline()
        except (ConnectionResetError, socket.timeout):
            return None
        if not line:
            return None
        message = json.loads(line)
        self.lines.append(message)
        return message

    def join(self, code, name="Friend", token=None):
        message = {"join": code, "name": name}
        if token is not None:
            message["token"] = token
        self.send_json(message)
        return self.read()

    def read_until(self, test):
        """Reads until a message passes the test (returned) or the host closes (None)."""
        while True:
            message = self.read()
            if message is None or test(message):
                return message

    def closed(self):
        """Whether the host has closed the connection (reads and drops what is left)."""
        return self.read_until(lambda message: False) is None

    def close(self):
        # The reader holds the socket open too: both go.
        self.reader.close()
        self.socket.close()


def example_answer(request):
    """The example outside player's decision, as tools/example_player.py makes it."""
    hand, legal = request["hand"], request["legal"]
    rank = lambda slot: hand[slot] % 8
    if request["ask"] == "contract":
        return {"contract": legal[0]}
    if request["ask"] == "lay":
        aces = [slot for slot in legal if rank(slot) == 7]
        return {"slot": aces[0] if aces else legal[0]}
    if request["contract"] == 1:
        return {"slot": max(legal, key=rank)}
    led = request["trick"][0]
    if led >= 0 and not any(hand[slot] // 8 == led // 8 for slot in legal):
        return {"slot": max(legal, key=rank)}
    return {"slot": min(legal, key=rank)}


def play_out(client, answer=example_answer):
    """Answers every ask until the table closes; the messages received."""
    while True:
        message = client.read()
        if message is None or message.get("event") == "closed":
            return client.lines
        if "error" in message:
            raise AssertionError("the host refused an answer: " + message["error"])
        if "ask" in message:
            client.send_json(answer(message))


def in_threads(functions):
    """Runs each function in a thread of its own and waits for all; re-raises a failure."""
    failures = []

    def run(function):
        try:
            function()
        except BaseException as error:  # noqa: BLE001 - handed to the main thread
            failures.append(error)

    threads = [threading.Thread(target=run, args=(f,), daemon=True) for f in functions]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join(WAIT * 4)
    if any(thread.is_alive() for thread in threads):
        raise AssertionError("a client did not finish in time")
    if failures:
        raise failures[0]


def binary(name):
    return os.environ[name]


def sim_run(directory, seed, matches, players):
    """mavo-sim's trace and summary for the seats, remote ones played by the example."""
    records = os.path.join(directory, "records")
    os.mkdir(records)
    trace = os.path.join(directory, "sim.trace")
    seats = ["external:python3 " + binary("MAVO_EXAMPLE_PLAYER") if kind == "remote" else kind for kind in players]
    done = subprocess.run([binary("MAVO_SIM"), "--seed", str(seed), "--matches", str(matches), "--records",
                           records, "--trace", trace, "--players", ",".join(seats)],
                          capture_output=True, text=True, timeout=WAIT * 4, check=True)
    with open(trace, encoding="utf-8") as file:
        return file.read(), done.stdout
