"""Whole matches at mavo-server with remote seats, on loopback: the same trace as mavo-sim
for the same seed and players, and no seat told a card of another seat's hand."""

import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from server_harness import (Client, Server, binary, in_threads, play_out,  # noqa: E402
                            sim_run)

SERVER = binary("MAVO_SERVER")
EXAMPLE = binary("MAVO_EXAMPLE_PLAYER")
GLUE = binary("MAVO_REMOTE_PLAYER")


def comparable(summary):
    """The summary without its timings, every outside seat's kind named alike."""
    summary = re.sub(r"wall time [0-9.]+ s, [0-9.]+ matches/s", "", summary)
    return re.sub(r" (external|remote): ", " outside: ", summary)


class RemoteMatches(unittest.TestCase):
    def play_with_glue(self, seed, matches, players):
        with tempfile.TemporaryDirectory() as directory:
            trace = os.path.join(directory, "server.trace")
            server = Server(SERVER, "--seed", str(seed), "--matches", str(matches),
                            "--players", ",".join(players), "--trace", trace)
            names = ["You", "Jack", "Sandra", "Ben"]
            glue = [subprocess.Popen([sys.executable, GLUE, "127.0.0.1", str(server.port),
                                      server.code, "--name", names[seat], "--",
                                      "python3", EXAMPLE])
                    for seat, kind in enumerate(players) if kind == "remote"]
            status, out, err = server.finish(timeout=120)
            for player in glue:
                self.assertEqual(player.wait(timeout=30), 0)
            self.assertEqual(status, 0, err)
            with open(trace, encoding="utf-8") as file:
                served = file.read()
            expected, summary = sim_run(directory, seed, matches, players)
            self.assertEqual(served, expected)
            self.assertEqual(comparable(out), comparable(summary))

    def test_four_remote_bots_play_as_the_simulator(self):
        self.play_with_glue(7, 1, ["remote"] * 4)

    def test_remote_bots_beside_computer_seats(self):
        self.play_with_glue(11, 2, ["remote", "classic", "remote", "policy"])

    def test_a_table_without_remote_seats_starts_at_once(self):
        # The simulated presser at the human seat, as mavo-sim plays by default.
        self.play_with_glue(2, 3, ["random", "classic", "classic", "classic"])

    @unittest.skipUnless(shutil.which("openssl"), "openssl makes the test certificate")
    def test_a_table_over_tls(self):
        with tempfile.TemporaryDirectory() as directory:
            cert, key = (os.path.join(directory, name) for name in ("cert.pem", "key.pem"))
            subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                            "-keyout", key, "-out", cert, "-days", "1", "-subj",
                            "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
                           check=True, capture_output=True, timeout=60)
            server = Server(SERVER, "--players", "remote,classic,classic,classic",
                            "--tls-cert", cert, "--tls-key", key)
            # The glue checks the host's certificate against the one made here.
            glue = subprocess.run([sys.executable, GLUE, "127.0.0.1", str(server.port),
                                   server.code, "--tls", "--ca", cert, "--",
                                   "python3", EXAMPLE], capture_output=True, text=True,
                                  timeout=120)
            status, out, err = server.finish()
            self.assertEqual(glue.returncode, 0, glue.stderr)
            self.assertEqual(status, 0, err)
            self.assertIn("matches 1, contracts 32", out)


class History(unittest.TestCase):
    def test_the_server_keeps_its_matches_in_the_history(self):
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "history.sqlite")
            server = Server(SERVER, "--players", "remote,classic,strong,classic",
                            "--history", path)
            client = Client(server.port)
            client.join(server.code)
            play_out(client)
            client.close()
            status, _, err = server.finish()
            self.assertEqual(status, 0, err)
            with sqlite3.connect(path) as history:
                kinds = history.execute("SELECT kind FROM seats ORDER BY seat").fetchall()
                contracts = history.execute("SELECT count(*) FROM contracts").fetchone()
            self.assertEqual([kind for (kind,) in kinds], ["remote", "classic", "strong",
                                                           "classic"])
            self.assertEqual(contracts, (32,))


# The keys a seat's line may hold; a new key is a new way to tell a seat something, and
# is to be checked here for what it reveals before it is added.
LINE_KEYS = {"event", "by", "card", "value", "points", "notice", "ask", "legal", "seat",
             "contract", "chooser", "leader", "hand", "trick", "played", "laid", "scores",
             "chosen", "games_played", "match", "contract_name", "names", "counts",
             "captions",
             # The contract's number at its end and why the table closed: no card in them.
             "number", "reason"}


class Secrecy(unittest.TestCase):
    def test_no_seat_learns_a_card_before_it_is_played(self):
        with tempfile.TemporaryDirectory() as directory:
            trace = os.path.join(directory, "server.trace")
            server = Server(SERVER, "--seed", "3", "--players", "remote,remote,classic,remote",
                            "--trace", trace)
            clients = {}
            for seat_name in ("A", "B", "C"):
                client = Client(server.port)
                joined = client.join(server.code, seat_name)
                clients[joined["seat"]] = client
            in_threads([lambda c=c: play_out(c) for c in clients.values()])
            status, _, err = server.finish()
            self.assertEqual(status, 0, err)
            with open(trace, encoding="utf-8") as file:
                deals = [event["hands"] for event in map(json.loads, file)
                         if event["e"] == "deal"]
            for seat, client in clients.items():
                client.close()
                self.check_seat(seat, client.lines[1:], deals)

    def check_seat(self, seat, lines, deals):
        own = set()
        shown = set()  # cards of other seats that have been played
        dealt = 0
        for line in lines:
            self.assertLessEqual(set(line), LINE_KEYS, line)
            if line["event"] == "dealt":
                # The deal is the trace's, so the check sees the real hands.
                own = set(line["hand"]) - {-1}
                self.assertEqual(own, set(deals[dealt][seat]) - {-1})
                dealt += 1
                shown = set()
            if line["event"] == "played" and line["by"] != seat:
                shown.add(line["card"])
            told = set(line["hand"]) | set(line["trick"]) | {card for _, card in line["played"]}
            told |= {card for card, laid in enumerate(line["laid"]) if laid}
            if "card" in line:
                told.add(line["card"])
            told.discard(-1)
            self.assertLessEqual(set(line["hand"]) - {-1}, own, line)
            self.assertLessEqual(told - own, shown, line)
        self.assertEqual(dealt, len(deals))


if __name__ == "__main__":
    unittest.main()
