#!/usr/bin/env python3
"""An example outside player for mavo-sim (standard library only).

mavo-sim starts it once per seat with `--players ...,external:python3 example_player.py,...`
and asks it every decision of that seat: one JSON object per line on standard input,
one JSON object per line back on standard output. It plays by a few rules of thumb:

- a trick card: in "Wist" (contract 1, every trick is worth 50) the highest legal card;
  in every other trick contract the lowest one, unless it cannot follow suit, when it
  throws its highest card away;
- a card for the layout ("Mavo"): an ace when it has one (that earns another turn),
  otherwise the first legal card;
- a contract: the first one it has not chosen yet.
"""

import json
import sys

WIST = 1


def rank(card):
    return card % 8


def choose_card(request):
    hand = request["hand"]
    legal = request["legal"]
    if request["contract"] == WIST:
        return max(legal, key=lambda slot: rank(hand[slot]))
    led = request["trick"][0]
    can_follow = led >= 0 and any(hand[slot] // 8 == led // 8 for slot in legal)
    if led >= 0 and not can_follow:
        return max(legal, key=lambda slot: rank(hand[slot]))
    return min(legal, key=lambda slot: rank(hand[slot]))


def choose_lay(request):
    hand = request["hand"]
    aces = [slot for slot in request["legal"] if rank(hand[slot]) == 7]
    return aces[0] if aces else request["legal"][0]


def main():
    for line in sys.stdin:
        request = json.loads(line)
        if request["ask"] == "contract":
            answer = {"contract": request["legal"][0]}
        elif request["ask"] == "lay":
            answer = {"slot": choose_lay(request)}
        else:
            answer = {"slot": choose_card(request)}
        sys.stdout.write(json.dumps(answer) + "\n")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
