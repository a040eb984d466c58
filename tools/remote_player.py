#!/usr/bin/env python3
"""Seats an outside player of mavo-sim at a remote table (standard library only).

    remote_player.py HOST PORT CODE [--name NAME] [--tls] [--ca FILE] -- COMMAND

joins the table of mavo-server (or of a game that hosts one) with the code, starts
`sh -c COMMAND` once, and hands it every decision of its seat exactly as mavo-sim would:
the request's keys on one line to its standard input, its one-line answer back to the
table. The table's other lines (what the seat sees after each event) are not passed on.
It ends when the table closes, with status 0, or with status 1 and a line on standard
error when the table refuses it or the player fails.
"""

import argparse
import json
import socket
import ssl
import subprocess
import sys

# The members of an outside player's request, as docs/player-protocol.md lists them.
REQUEST_KEYS = ("ask", "seat", "contract", "chooser", "leader", "hand", "trick", "played",
                "laid", "scores", "chosen", "games_played", "legal")


def connect(args):
    raw = socket.create_connection((args.host, args.port), timeout=None)
    raw.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    if not args.tls:
        return raw
    context = ssl.create_default_context(cafile=args.ca)
    if args.ca is None:
        context.check_hostname = False
        context.verify_mode = ssl.CERT_NONE
    return context.wrap_socket(raw, server_hostname=args.host)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("host")
    parser.add_argument("port", type=int)
    parser.add_argument("code")
    parser.add_argument("--name", default="Friend")
    parser.add_argument("--tls", action="store_true")
    parser.add_argument("--ca", help="the certificate that the host's must be (TLS)")
    if "--" not in sys.argv:
        parser.error("the player's COMMAND is missing after --")
    split = sys.argv.index("--")
    args = parser.parse_args(sys.argv[1:split])
    command = sys.argv[split + 1:]
    if not command:
        parser.error("the player's COMMAND is missing after --")

    table = connect(args)
    lines = table.makefile("r", encoding="utf-8", newline="\n")
    table.sendall((json.dumps({"join": args.code, "name": args.name}) + "\n").encode())
    joined = json.loads(lines.readline() or "{}")
    if "seat" not in joined:
        sys.exit("remote_player: the table refused: " + joined.get("error", "no answer"))
    seat = joined["seat"]

    player = subprocess.Popen(["sh", "-c", " ".join(command)], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True)
    status = 0
    for line in lines:
        message = json.loads(line)
        if "error" in message:
            print(f"remote_player: seat {seat}: the table says: {message['error']}",
                  file=sys.stderr)
            status = 1
            break
        if message.get("event") == "closed":
            break
        if "ask" not in message:
            continue
        request = {key: message[key] for key in REQUEST_KEYS}
        player.stdin.write(json.dumps(request, separators=(",", ":")) + "\n")
        player.stdin.flush()
        answer = player.stdout.readline()
        if not answer:
            print(f"remote_player: seat {seat}: the player gave no answer", file=sys.stderr)
            status = 1
            break
        table.sendall(answer.encode())
    player.stdin.close()
    status = player.wait() or status
    table.close()
    sys.exit(status)


if __name__ == "__main__":
    main()
