"""Clients that break the rules of the remote table protocol, on loopback: each is refused
or closed with its reason in the server's log, and the table plays on to its end."""

import os
import signal
import socket
import sqlite3
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from server_harness import (Client, Server, binary, example_answer, in_threads,  # noqa: E402
                            play_out, sim_run)

SERVER = binary("MAVO_SERVER")
# Short limits, so that every case ends within a second or two.
LIMITS = ["--join-timeout", "0.5", "--takeover", "0.2"]


def is_error(message):
    return message is not None and "error" in message


def finisher(server):
    """An honest friend from another loopback address, who takes seat 0 and plays out."""
    client = Client.__new__(Client)
    raw = socket.create_connection(("127.0.0.1", server.port), timeout=30,
                                   source_address=("127.0.0.2", 0))
    client.socket, client.lines = raw, []
    client.reader = raw.makefile("r", encoding="utf-8", newline="\n")
    assert client.join(server.code)["seat"] == 0
    play_out(client)
    client.close()


# --- Before a seat is taken: the client is refused, and a friend plays the table. ---

def wrong_code(server, client):
    assert is_error(client.join("WRONG-CODE0")) and client.closed()


def malformed_join(server, client):
    client.send("hello\n")
    assert is_error(client.read()) and client.closed()


def silent(server, client):
    started = time.monotonic()
    assert client.read() is not None and client.closed()  # the error, then the close
    assert time.monotonic() - started >= 0.4


def long_line_before_join(server, client):
    client.send(b"x" * (65 * 1024))
    assert client.closed()


def unknown_token(server, client):
    assert is_error(client.join(server.code, token="0" * 32)) and client.closed()


def five_wrong_codes(server, client):
    client.close()
    for _ in range(5):
        guess = Client(server.port)
        assert is_error(guess.join("WRONG-CODE0")) and guess.closed()
        guess.close()
    right = Client(server.port)
    refused = right.join(server.code)
    assert is_error(refused) and "wait" in refused["error"] and right.closed()
    right.close()


def many_waiting(server, client):
    waiting = [Client(server.port) for _ in range(15)]  # sixteen with the case's client
    one_more = Client(server.port)
    refused = one_more.read()
    assert is_error(refused) and "too many connections" in refused["error"]
    assert one_more.closed()
    for other in waiting + [one_more]:
        other.close()


REFUSED = [
    # case, what the client does, what the log says
    ("wrong code", wrong_code, "refused: wrong code"),
    ("malformed join line", malformed_join, "refused: malformed join line"),
    ("no join line", silent, "refused: no join line within 500 ms"),
    ("a line over 64 KiB before joining", long_line_before_join, "a line over 64 KiB"),
    ("an unknown seat token", unknown_token, "refused: no seat has that token"),
    ("five wrong codes in a minute", five_wrong_codes, "too many wrong codes"),
    ("seventeen connections waiting to join", many_waiting,
     "too many connections that have not joined"),
]


# --- After joining seat 0: the client is closed, and a computer takes its seat. ---

def malformed_json(client):
    client.send("{\"slot\": \n")


def long_line(client):
    client.send(b"{\"slot\":" + b" " * (65 * 1024) + b"0}\n")


def flood(client):
    client.send("{\"slot\":99}\n" * 100)


def stops_reading(client):
    # Refused answers, each with an error line back that the client never reads.
    try:
        for _ in range(200):
            client.send("{\"slot\":99}\n" * 100)
    except ConnectionError:
        pass  # closed by the host: what is wanted


CLOSED = [
    # case, extra server options, client's receive buffer, what it does, what the log says
    ("malformed JSON", [], None, malformed_json, "closed: malformed JSON"),
    ("a line over 64 KiB", [], None, long_line, "closed: a line over 64 KiB"),
    ("a flood", ["--flood-lines", "20"], None, flood, "closed: flood: more than 20 lines"),
    ("a client that stops reading", ["--flood-lines", "100000000", "--write-limit", "16384"],
     2048, stops_reading, "closed: it stopped reading"),
]


class HostileClients(unittest.TestCase):
    def test_refused_before_a_seat_is_taken(self):
        for case, act, logged in REFUSED:
            with self.subTest(case):
                server = Server(SERVER, "--players", "remote,classic,classic,classic", *LIMITS)
                try:
                    client = Client(server.port)
                    act(server, client)
                    client.close()
                    finisher(server)
                    status, out, err = server.finish()
                finally:
                    server.kill()
                self.assertIn(logged, err)
                self.assertEqual(status, 0, err)
                self.assertIn("matches 1, contracts 32", out)

    def test_closed_after_joining_and_the_table_plays_on(self):
        for case, options, buffer, act, logged in CLOSED:
            with self.subTest(case):
                server = Server(SERVER, "--players", "remote,classic,classic,classic", *LIMITS,
                                *options)
                try:
                    client = Client(server.port, receive_buffer=buffer)
                    self.assertEqual(client.join(server.code)["seat"], 0)
                    act(client)
                    status, out, err = server.finish()
                    client.close()
                finally:
                    server.kill()
                self.assertIn(logged, err)
                self.assertIn("seat 0 is played by the computer", err)
                self.assertEqual(status, 0, err)
                self.assertIn("matches 1, contracts 32", out)


class SeatRules(unittest.TestCase):
    def test_a_seat_acts_only_for_itself_when_asked_and_as_the_rules_allow(self):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        trace = os.path.join(directory.name, "server.trace")
        server = Server(SERVER, "--seed", "4", "--players", "remote,remote,classic,classic",
                        "--flood-lines", "100000", "--trace", trace, *LIMITS)
        try:
            first = Client(server.port)
            self.assertEqual(first.join(server.code, "A")["seat"], 0)
            # The match has not started: nothing is asked of anybody yet.
            first.send_json({"slot": 0})
            self.assertIn("not your turn", first.read_until(is_error)["error"])
            second = Client(server.port)
            self.assertEqual(second.join(server.code, "B")["seat"], 1)
            refusals = []

            def testing_answer(request):
                # Before every answer, one refused move: for another seat, a contract
                # already chosen or out of range, a slot off the hand, a card the rules
                # refuse; each must leave the table as it was.
                seat = request["seat"]
                if request["ask"] == "contract":
                    taken = [g for g in range(8) if g not in request["legal"]]
                    wrong = {"contract": taken[0] if taken else 8}
                else:
                    held = [s for s, card in enumerate(request["hand"]) if card >= 0]
                    refused = [s for s in held if s not in request["legal"]]
                    wrong = {"slot": refused[0] if refused else 8}
                for attempt in ({"seat": 1 - seat, **example_answer(request)}, wrong):
                    client = first if seat == 0 else second
                    client.send_json(attempt)
                    refusals.append(client.read_until(is_error)["error"])
                return example_answer(request)

            in_threads([lambda: play_out(first, testing_answer),
                        lambda: play_out(second, testing_answer)])
            first.close()
            second.close()
            status, out, err = server.finish()
        finally:
            server.kill()
        self.assertEqual(status, 0, err)
        self.assertTrue(any("act for no other seat" in r for r in refusals))
        self.assertTrue(any("the rules refuse the card" in r for r in refusals))
        self.assertTrue(any("not a slot of the hand" in r for r in refusals))
        self.assertTrue(any(r.startswith("contract ") for r in refusals))
        # Nothing the refusals did changed the match: it is the example players' match.
        self.assertIn("matches 1, contracts 32", out)
        with open(trace, encoding="utf-8") as file:
            served = file.read()
        expected, _ = sim_run(directory.name, 4, 1, ["remote", "remote", "classic", "classic"])
        self.assertEqual(served, expected)


class ComingBack(unittest.TestCase):
    def test_a_dropped_friend_comes_back_with_its_token(self):
        server = Server(SERVER, "--players", "remote,classic,classic,classic",
                        "--takeover", "20")
        try:
            client = Client(server.port)
            token = client.join(server.code)["token"]
            client.read_until(lambda message: "ask" in message)
            client.close()
            again = Client(server.port)
            self.assertEqual(again.join(server.code, token=token)["seat"], 0)
            self.assertIsNotNone(again.read_until(lambda message: "ask" in message))
            again.send_json(example_answer(again.lines[-1]))
            play_out(again)
            again.close()
            status, _, err = server.finish()
        finally:
            server.kill()
        self.assertEqual(status, 0, err)
        self.assertNotIn("played by the computer", err)

    def test_a_seat_left_before_the_match_starts_is_free_again(self):
        server = Server(SERVER, "--players", "remote,remote,classic,classic")
        try:
            leaving = Client(server.port)
            self.assertEqual(leaving.join(server.code)["seat"], 0)
            leaving.close()
            staying = Client(server.port)
            # The seat is free once the server has seen the first friend go.
            for _ in range(100):
                seat = staying.join(server.code)
                if seat.get("seat") == 0:
                    break
                staying.close()
                time.sleep(0.02)
                staying = Client(server.port)
            self.assertEqual(seat.get("seat"), 0)
            other = Client(server.port)
            self.assertEqual(other.join(server.code)["seat"], 1)
            in_threads([lambda: play_out(staying), lambda: play_out(other)])
            staying.close()
            other.close()
            status, _, err = server.finish()
        finally:
            server.kill()
        self.assertEqual(status, 0, err)

    def test_a_computer_plays_a_seat_until_its_friend_comes_back(self):
        server = Server(SERVER, "--players", "remote,remote,classic,classic", "--takeover", "0.2")
        try:
            first, second = Client(server.port), Client(server.port)
            token = first.join(server.code, "A")["token"]
            second.join(server.code, "B")
            asked_again = threading.Event()

            def slow(request):
                time.sleep(0.005)  # the match lasts while the first friend is away
                return example_answer(request)

            def come_back():
                first.read_until(lambda message: "ask" in message)
                first.close()
                time.sleep(0.5)
                again = Client(server.port)
                assert again.join(server.code, token=token)["seat"] == 0
                if again.read_until(lambda message: "ask" in message) is not None:
                    asked_again.set()
                    again.send_json(example_answer(again.lines[-1]))
                play_out(again)
                again.close()

            in_threads([come_back, lambda: play_out(second, slow)])
            second.close()
            status, _, err = server.finish()
        finally:
            server.kill()
        self.assertEqual(status, 0, err)
        self.assertIn("seat 0 is played by the computer", err)
        self.assertTrue(asked_again.is_set())


class HostCloses(unittest.TestCase):
    def test_the_host_closing_ends_the_match_for_everyone_with_a_notice(self):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        path = os.path.join(directory.name, "history.sqlite")
        server = Server(SERVER, "--players", "remote,remote,classic,classic", "--history", path)
        try:
            friends = [Client(server.port), Client(server.port)]
            for friend in friends:
                friend.join(server.code)
            friends[0].read_until(lambda message: "ask" in message)
            server.process.send_signal(signal.SIGTERM)
            for friend in friends:
                last = friend.read_until(lambda message: message.get("event") == "closed")
                self.assertIn("The host has closed the table.", last["notice"])
                self.assertEqual(last["reason"], "host")
                self.assertTrue(friend.closed())
                friend.close()
            status, _, err = server.finish()
        finally:
            server.kill()
        self.assertEqual(status, 0, err)
        # The match cut short stays in the history, abandoned: never offered to be continued.
        with sqlite3.connect(path) as history:
            states = history.execute("SELECT state FROM matches").fetchall()
        self.assertEqual(states, [("abandoned",)])


if __name__ == "__main__":
    unittest.main()
