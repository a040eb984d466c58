<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Farbton und Sättigung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <translation>Gewählte Farbe</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Schriftschnitt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>AnalysisWords</name>
    <message>
        <source>Contract %1: choosing %2 cost %3 expected points; %4 was better.</source>
        <translation>Spiel %1: Die Wahl von %2 kostete %3 erwartete Punkte; %4 wäre besser gewesen.</translation>
    </message>
    <message>
        <source>Contract %1, %2: the %3 cost %4 expected points; the %5 was better.</source>
        <translation>Spiel %1, %2: %3 kostete %4 erwartete Punkte; %5 wäre besser gewesen.</translation>
    </message>
    <message>
        <source>Analysis: the best contract to choose.</source>
        <translation>Analyse: das beste Spiel, das zu wählen war.</translation>
    </message>
    <message>
        <source>Analysis: choosing %1 cost %2 expected points; %3 was better.</source>
        <translation>Analyse: Die Wahl von %1 kostete %2 erwartete Punkte; %3 wäre besser gewesen.</translation>
    </message>
    <message>
        <source>Analysis: the best card to play.</source>
        <translation>Analyse: die beste Karte, die zu spielen war.</translation>
    </message>
    <message>
        <source>Analysis: the %1 cost %2 expected points; the %3 was better.</source>
        <translation>Analyse: %1 kostete %2 erwartete Punkte; %3 wäre besser gewesen.</translation>
    </message>
    <message>
        <source>No decision cost more than %1 expected points.</source>
        <translation>Keine Entscheidung kostete mehr als %1 erwartete Punkte.</translation>
    </message>
    <message>
        <source>1 decision cost %1 expected points, in %2.</source>
        <translation>1 Entscheidung kostete %1 erwartete Punkte, in %2.</translation>
    </message>
    <message>
        <source>%1 decisions cost %2 expected points; most in %3.</source>
        <translation>%1 Entscheidungen kosteten %2 erwartete Punkte; die meisten in %3.</translation>
    </message>
    <message>
        <source>%1 of %2 decisions analysed.</source>
        <translation>%1 von %2 Entscheidungen analysiert.</translation>
    </message>
    <message>
        <source>This match was stored before every seat&apos;s moves were kept: it cannot be analysed.</source>
        <translation>Diese Partie wurde gespeichert, bevor die Züge aller Plätze aufbewahrt wurden: Sie kann nicht analysiert werden.</translation>
    </message>
    <message>
        <source>This match cannot be analysed: its stored moves do not all replay.</source>
        <translation>Diese Partie kann nicht analysiert werden: Nicht alle ihre gespeicherten Züge lassen sich nachspielen.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quorvel Help</source>
        <translation>Quorvel-Hilfe</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>it is not a regular file, and only a regular file is replaced</source>
        <translation>es ist keine gewöhnliche Datei, und nur eine gewöhnliche Datei wird ersetzt</translation>
    </message>
</context>
<context>
    <name>HistoryFailure</name>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>The history %1 cannot be read (%2).</source>
        <translation>Der Verlauf %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>another program&apos;s database</source>
        <translation>Datenbank eines anderen Programms</translation>
    </message>
    <message>
        <source>history version %1; this version reads up to %2</source>
        <translation>Verlaufsversion %1; diese Version liest bis %2</translation>
    </message>
    <message>
        <source>tables are missing</source>
        <translation>Tabellen fehlen</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>kein Datenordner</translation>
    </message>
    <message>
        <source>not an SQLite database</source>
        <translation>keine SQLite-Datenbank</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used: it is damaged or it is not a Mavo history (%2).
The game goes on without a history in this run; the file is left as it is.</source>
        <translation>Die Verlaufsdatei %1 kann nicht verwendet werden: sie ist beschädigt oder kein Mavo-Verlauf (%2).
Das Spiel läuft diesmal ohne Verlauf weiter; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Mavo (%2).
The game goes on without a history in this run; the file is left as it is.</source>
        <translation>Die Verlaufsdatei %1 wurde von einer neueren Version von Mavo geschrieben (%2).
Das Spiel läuft diesmal ohne Verlauf weiter; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The history cannot be written to %1 (%2).
The game goes on without a history in this run.</source>
        <translation>Der Verlauf kann nicht in %1 geschrieben werden (%2).
Das Spiel läuft diesmal ohne Verlauf weiter.</translation>
    </message>
    <message>
        <source>an input of an unknown kind</source>
        <translation>eine Eingabe unbekannter Art</translation>
    </message>
</context>
<context>
    <name>LiveScoreSheet</name>
    <message>
        <source>The match on the table</source>
        <translation>Die Partie auf dem Tisch</translation>
    </message>
</context>
<context>
    <name>MatchAnalysis</name>
    <message>
        <source>move %1 of the history does not fit the match</source>
        <translation>Zug %1 des Verlaufs passt nicht zur Partie</translation>
    </message>
    <message>
        <source>the match was stored before every seat&apos;s moves were kept</source>
        <translation>die Partie wurde gespeichert, bevor die Züge aller Plätze aufbewahrt wurden</translation>
    </message>
    <message>
        <source>a deal of the history is not a whole deck</source>
        <translation>ein Blatt des Verlaufs ist kein ganzes Kartenspiel</translation>
    </message>
</context>
<context>
    <name>MatchSteps</name>
    <message>
        <source>the deal of contract %1 is missing</source>
        <translation>das Blatt von Spiel %1 fehlt</translation>
    </message>
    <message>
        <source>the history cannot be played again</source>
        <translation>der Verlauf lässt sich nicht erneut spielen</translation>
    </message>
</context>
<context>
    <name>ReplayMismatch</name>
    <message>
        <source>its opponents (%1) cannot be seated in the game</source>
        <translation>ihre Gegner (%1) können im Spiel nicht Platz nehmen</translation>
    </message>
    <message>
        <source>the player chose a contract where the history has input %1 of another kind</source>
        <translation>der Spieler wählte ein Spiel, wo der Verlauf als Eingabe %1 etwas anderes verzeichnet</translation>
    </message>
    <message>
        <source>contract %1 ends with the totals %2 in the replay, but with %3 in the history</source>
        <translation>Spiel %1 endet in der Wiederholung mit den Summen %2, im Verlauf aber mit %3</translation>
    </message>
    <message>
        <source>the history does not say who its opponents were</source>
        <translation>der Verlauf sagt nicht, wer ihre Gegner waren</translation>
    </message>
    <message>
        <source>input %1 of the history cannot be played at that point</source>
        <translation>Eingabe %1 des Verlaufs kann an dieser Stelle nicht gespielt werden</translation>
    </message>
    <message>
        <source>a contract is refused after input %1 of the history</source>
        <translation>nach Eingabe %1 des Verlaufs wird ein Spiel abgelehnt</translation>
    </message>
    <message>
        <source>the replay ends in contract %1, but the history has %2 contracts finished</source>
        <translation>die Wiederholung endet in Spiel %1, der Verlauf hat aber %2 Spiele beendet</translation>
    </message>
    <message>
        <source>the deal of contract %1 is not a whole deck of cards</source>
        <translation>das Blatt von Spiel %1 ist kein ganzes Kartenspiel</translation>
    </message>
</context>
<context>
    <name>TableAids</name>
    <message>
        <source>%1: 1 card</source>
        <translation>%1: 1 Karte</translation>
    </message>
    <message>
        <source>%1: %2 cards</source>
        <translation>%1: %2 Karten</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Last trick: %1; won by %2.</source>
        <translation>Letzter Stich: %1; gewonnen von %2.</translation>
    </message>
    <message>
        <source>Your turn. Playable: %1.</source>
        <translation>Sie sind dran. Spielbar: %1.</translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <translation>%1 ist dran.</translation>
    </message>
    <message>
        <source>%1 wins the trick.</source>
        <translation>%1 gewinnt den Stich.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Cards held: %1.</source>
        <translation>Karten auf der Hand: %1.</translation>
    </message>
    <message>
        <source>Notice: %1.</source>
        <translation>Hinweis: %1.</translation>
    </message>
    <message>
        <source>You win the trick.</source>
        <translation>Sie gewinnen den Stich.</translation>
    </message>
</context>
<context>
    <name>TableDescription</name>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Hearts row: %1.</source>
        <translation>Herz-Reihe: %1.</translation>
    </message>
    <message>
        <source>Spades row: %1.</source>
        <translation>Pik-Reihe: %1.</translation>
    </message>
    <message>
        <source>Diamonds row: %1.</source>
        <translation>Karo-Reihe: %1.</translation>
    </message>
    <message>
        <source>Clubs row: %1.</source>
        <translation>Kreuz-Reihe: %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>rank of suit</comment>
        <translation>%2-%1</translation>
    </message>
    <message>
        <source>You have the lead.</source>
        <translation>Sie spielen aus.</translation>
    </message>
    <message>
        <source>%1 has the lead.</source>
        <translation>%1 spielt aus.</translation>
    </message>
    <message>
        <source>Your hand is empty.</source>
        <translation>Ihre Hand ist leer.</translation>
    </message>
    <message>
        <source>Your hand: %1.</source>
        <translation>Ihre Hand: %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a seat and its card in the trick</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>not played yet</source>
        <translation>noch nicht gespielt</translation>
    </message>
    <message>
        <source>Trick: %1.</source>
        <translation>Stich: %1.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a run of ranks in a row</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Card table, no match under way</source>
        <translation>Kartentisch, keine Partie im Gang</translation>
    </message>
    <message>
        <source>No match under way.</source>
        <translation>Keine Partie im Gang.</translation>
    </message>
    <message>
        <source>Card table, choosing a game</source>
        <translation>Kartentisch, ein Spiel wird gewählt</translation>
    </message>
    <message>
        <source>No game chosen yet. %1</source>
        <translation>Noch kein Spiel gewählt. %1</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>Die Partie ist vorbei.</translation>
    </message>
    <message>
        <source>Framed card: %1.</source>
        <translation>Markierte Karte: %1.</translation>
    </message>
    <message>
        <source>Card table, %1</source>
        <translation>Kartentisch, %1</translation>
    </message>
</context>
<context>
    <name>TableTexts</name>
    <message>
        <source>Mavo</source>
        <translation>Mavo</translation>
    </message>
    <message>
        <source>Wist</source>
        <translation>Wist</translation>
    </message>
    <message>
        <source>Levate</source>
        <translation>Levate</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>Heart King</source>
        <translation>Herzkönig</translation>
    </message>
    <message>
        <source>Club 10</source>
        <translation>Kreuz-Zehn</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>%1 passed</source>
        <translation>%1 passt</translation>
    </message>
    <message>
        <source>You passed</source>
        <translation>Sie passen</translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <translation>%1 setzt aus</translation>
    </message>
    <message>
        <source>You skipped</source>
        <translation>Sie setzen aus</translation>
    </message>
    <message>
        <source>%1 finished the game</source>
        <translation>%1 ist fertig</translation>
    </message>
    <message>
        <source>You finished the game</source>
        <translation>Sie sind fertig</translation>
    </message>
    <message>
        <source>Illegal move !!!</source>
        <translation>Ungültiger Zug !!!</translation>
    </message>
    <message>
        <source>Game Over !!!</source>
        <translation>Partie vorbei !!!</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the player&apos;s seat under its default name</comment>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Current Game: %1</source>
        <translation>Laufendes Spiel: %1</translation>
    </message>
    <message>
        <source>Hand: %1</source>
        <translation>Stich: %1</translation>
    </message>
</context>
<context>
    <name>TfrmMavo</name>
    <message>
        <source>Trick Pause</source>
        <translation>Stichpause</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Continue Last Match</source>
        <translation>Letzte Partie fortsetzen</translation>
    </message>
    <message>
        <source>An unfinished match can be continued: Game &gt; Continue Last Match (%1).</source>
        <translation>Eine offene Partie kann fortgesetzt werden: Spiel &gt; Letzte Partie fortsetzen (%1).</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Scale Table to Window</source>
        <translation>Tisch an Fenster anpassen</translation>
    </message>
    <message>
        <source>Animate Cards</source>
        <translation>Karten animieren</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Über..</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Mavo %1
A card game of eight contracts, written in C++ with Qt.</source>
        <translation>Mavo %1
Ein Kartenspiel mit acht Spielen, geschrieben in C++ mit Qt.</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%L1 Sekunden</translation>
    </message>
    <message>
        <source>Table Aids</source>
        <translation>Tischhilfen</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Last Trick</source>
        <translation>Letzter Stich</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Follow suit: %1</source>
        <translation>Farbe bedienen: %1</translation>
    </message>
    <message>
        <source>The %1 row starts with its jack</source>
        <translation>Die %1-Reihe beginnt mit dem Buben</translation>
    </message>
    <message>
        <source>Not next to the %1 row</source>
        <translation>Passt nicht an die %1-Reihe</translation>
    </message>
    <message>
        <source>Trick to %1: %2 points</source>
        <translation>Stich an %1: %2 Punkte</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 wins the match with %2 points.</source>
        <translation>%1 gewinnt die Partie mit %2 Punkten.</translation>
    </message>
    <message>
        <source>%1 share the win with %2 points.</source>
        <translation>%1 teilen sich den Sieg mit %2 Punkten.</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Punkteliste</translation>
    </message>
    <message>
        <source>This match cannot be continued: it is no longer unfinished.</source>
        <translation>Diese Partie kann nicht fortgesetzt werden: sie ist nicht mehr offen.</translation>
    </message>
    <message>
        <source>This match cannot be continued: %1.
It stays in the history, marked as not continuable.</source>
        <translation>Diese Partie kann nicht fortgesetzt werden: %1.
Sie bleibt im Verlauf, als nicht fortsetzbar markiert.</translation>
    </message>
    <message>
        <source>This match cannot be continued: %1.</source>
        <translation>Diese Partie kann nicht fortgesetzt werden: %1.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>The result could not be recorded.</source>
        <translation>Das Ergebnis konnte nicht eingetragen werden.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Taken back: your %1</source>
        <translation>Zurückgenommen: %1</translation>
    </message>
    <message>
        <source>Taken back: your choice of %1</source>
        <translation>Zurückgenommen: Wahl von %1</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Gelegenheitsspieler</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Host a Table…</source>
        <translation>Tisch bereitstellen …</translation>
    </message>
    <message>
        <source>Join a Table…</source>
        <translation>An einen Tisch setzen …</translation>
    </message>
    <message>
        <source>You win the match with %1 points.</source>
        <translation>Sie gewinnen die Partie mit %1 Punkten.</translation>
    </message>
</context>
<context>
    <name>WatchWords</name>
    <message>
        <source>seat %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>%1 plays the %2</source>
        <translation>%1 spielt %2</translation>
    </message>
    <message>
        <source>%1 plays card number %2</source>
        <translation>%1 spielt Karte Nummer %2</translation>
    </message>
    <message>
        <source>%1 chooses %2</source>
        <translation>%1 wählt %2</translation>
    </message>
    <message>
        <source>%1 chooses contract number %2</source>
        <translation>%1 wählt Spiel Nummer %2</translation>
    </message>
    <message>
        <source>a change of %1&apos;s player</source>
        <translation>ein Wechsel des Spielers von %1</translation>
    </message>
    <message>
        <source>%1 chooses %2.</source>
        <translation>%1 wählt %2.</translation>
    </message>
    <message>
        <source>%1 lays the %2.</source>
        <translation>%1 legt %2 an.</translation>
    </message>
    <message>
        <source>%1 plays the %2.</source>
        <translation>%1 spielt %2.</translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <translation>%1 passt.</translation>
    </message>
    <message>
        <source>%1 loses the turn to a seven.</source>
        <translation>%1 setzt wegen einer Sieben aus.</translation>
    </message>
    <message>
        <source>Contract %1 is over.</source>
        <translation>Spiel %1 ist vorbei.</translation>
    </message>
    <message>
        <source>%1 wins the trick: %2 points.</source>
        <translation>%1 gewinnt den Stich: %2 Punkte.</translation>
    </message>
    <message>
        <source>%1 has laid every card.</source>
        <translation>%1 hat alle Karten angelegt.</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>Die Partie ist vorbei.</translation>
    </message>
    <message>
        <source>Contract %1 of %2: %3, chosen by %4.</source>
        <translation>Spiel %1 von %2: %3, gewählt von %4.</translation>
    </message>
    <message>
        <source>Turn: none.</source>
        <translation>Am Zug: niemand.</translation>
    </message>
    <message>
        <source>%1 chooses the next contract.</source>
        <translation>%1 wählt das nächste Spiel.</translation>
    </message>
    <message>
        <source>Turn: %1.</source>
        <translation>Am Zug: %1.</translation>
    </message>
    <message>
        <source>No tricks in this contract.</source>
        <translation>In diesem Spiel gibt es keine Stiche.</translation>
    </message>
    <message>
        <source>%1 wins this trick: %2 points.</source>
        <translation>%1 gewinnt diesen Stich: %2 Punkte.</translation>
    </message>
    <message>
        <source>Last trick won by %1.</source>
        <translation>Letzter Stich gewonnen von %1.</translation>
    </message>
    <message>
        <source>No trick won yet in this contract.</source>
        <translation>In diesem Spiel ist noch kein Stich gewonnen.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a seat&apos;s name and its total</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Totals: %1.</source>
        <translation>Stände: %1.</translation>
    </message>
    <message>
        <source>This match was stored before every seat&apos;s moves were kept. Played again from its seed it no longer agrees with the history (%1), so only its score sheet is shown.</source>
        <translation>Diese Partie wurde gespeichert, bevor die Züge aller Plätze aufbewahrt wurden. Aus ihrem Startwert erneut gespielt, stimmt sie nicht mehr mit dem Verlauf überein (%1); daher wird nur ihre Punkteliste gezeigt.</translation>
    </message>
    <message>
        <source>Move %1 of the history (%2) does not fit: %3. The match is shown up to the move before it.</source>
        <translation>Zug %1 des Verlaufs (%2) passt nicht: %3. Die Partie wird bis zum Zug davor gezeigt.</translation>
    </message>
    <message>
        <source>The history does not agree with the game here: %1. The match is shown up to this point.</source>
        <translation>Der Verlauf stimmt hier nicht mit dem Spiel überein: %1. Die Partie wird bis hierhin gezeigt.</translation>
    </message>
    <message>
        <source>You play card number %1</source>
        <translation>Sie spielen Karte Nummer %1</translation>
    </message>
    <message>
        <source>You play the %1</source>
        <translation>Sie spielen %1</translation>
    </message>
    <message>
        <source>You choose contract number %1</source>
        <translation>Sie wählen Spiel Nummer %1</translation>
    </message>
    <message>
        <source>You choose %1</source>
        <translation>Sie wählen %1</translation>
    </message>
    <message>
        <source>You choose %1.</source>
        <translation>Sie wählen %1.</translation>
    </message>
    <message>
        <source>You lay the %1.</source>
        <translation>Sie legen %1 an.</translation>
    </message>
    <message>
        <source>You play the %1.</source>
        <translation>Sie spielen %1.</translation>
    </message>
    <message>
        <source>You pass.</source>
        <translation>Sie passen.</translation>
    </message>
    <message>
        <source>You lose the turn to a seven.</source>
        <translation>Sie setzen wegen einer Sieben aus.</translation>
    </message>
    <message>
        <source>You win the trick: %1 points.</source>
        <translation>Sie gewinnen den Stich: %1 Punkte.</translation>
    </message>
    <message>
        <source>You have laid every card.</source>
        <translation>Sie haben alle Karten angelegt.</translation>
    </message>
    <message>
        <source>You choose the next contract.</source>
        <translation>Sie wählen das nächste Spiel.</translation>
    </message>
    <message>
        <source>You win this trick: %1 points.</source>
        <translation>Sie gewinnen diesen Stich: %1 Punkte.</translation>
    </message>
</context>
<context>
    <name>WindowBoxes</name>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>Wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>mavo</name>
    <message>
        <source>the history could not be written to standard output: %1</source>
        <translation>der Verlauf konnte nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>there is no history at %1 yet</source>
        <translation>unter %1 gibt es noch keinen Verlauf</translation>
    </message>
    <message>
        <source>the history could not be exported to %1: %2</source>
        <translation>der Verlauf konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
</context>
<context>
    <name>mavo::FriendConnection</name>
    <message>
        <source>The connection to the host has ended.</source>
        <translation>Die Verbindung zum Gastgeber ist beendet.</translation>
    </message>
    <message>
        <source>The host cannot be reached: %1</source>
        <translation>Der Gastgeber ist nicht erreichbar: %1</translation>
    </message>
</context>
<context>
    <name>mavo::FriendTableWindow</name>
    <message>
        <source>Remote Table</source>
        <translation>Entfernter Tisch</translation>
    </message>
    <message>
        <source>Remote table</source>
        <translation>Entfernter Tisch</translation>
    </message>
    <message>
        <source>Joining the table…</source>
        <translation>Am Tisch Platz nehmen …</translation>
    </message>
    <message>
        <source>You have joined the table. The match starts when the host starts it.</source>
        <translation>Sie sitzen am Tisch. Die Partie beginnt, sobald der Gastgeber sie startet.</translation>
    </message>
    <message>
        <source>The host refused: %1</source>
        <translation>Der Gastgeber lehnt ab: %1</translation>
    </message>
    <message>
        <source>Your turn: play a card.</source>
        <translation>Sie sind am Zug: Spielen Sie eine Karte.</translation>
    </message>
    <message>
        <source>That card cannot be played now.</source>
        <translation>Diese Karte kann jetzt nicht gespielt werden.</translation>
    </message>
    <message>
        <source>Host</source>
        <comment>the seat of the table&apos;s host</comment>
        <translation>Gastgeber</translation>
    </message>
    <message>
        <source>Friend</source>
        <comment>a friend&apos;s seat under the default name</comment>
        <translation>Freund</translation>
    </message>
    <message>
        <source>Score &amp;Sheet</source>
        <translation>&amp;Punkteliste</translation>
    </message>
    <message>
        <source>The table waits for %1 to come back.</source>
        <translation>Der Tisch wartet, bis %1 zurückkommt.</translation>
    </message>
    <message>
        <source>A computer player plays for %1 until they come back.</source>
        <translation>Ein Computerspieler spielt für %1, bis er zurückkommt.</translation>
    </message>
    <message>
        <source>The host has closed the table; the match is over.</source>
        <translation>Der Gastgeber hat den Tisch geschlossen; die Partie ist vorbei.</translation>
    </message>
    <message>
        <source>The last match is over; the table closes.</source>
        <translation>Die letzte Partie ist vorbei; der Tisch schließt.</translation>
    </message>
    <message>
        <source>The table has stopped; the match is over.</source>
        <translation>Der Tisch ist stehen geblieben; die Partie ist vorbei.</translation>
    </message>
</context>
<context>
    <name>mavo::GameDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>mavo::HistoryDialog</name>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Nicht beendet</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Cannot continue</source>
        <translation>Nicht fortsetzbar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Partien</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Contracts</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>Der Verlauf konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The match of %1</source>
        <translation>Die Partie vom %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>Der Verlauf konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Punkteliste</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>%1 (Undo)</source>
        <translation>%1 (Rückgängig)</translation>
    </message>
    <message>
        <source>Undo was used once in this match.</source>
        <translation>In dieser Partie wurde einmal „Rückgängig“ benutzt.</translation>
    </message>
    <message>
        <source>Undo was used %1 times in this match.</source>
        <translation>In dieser Partie wurde %1-mal „Rückgängig“ benutzt.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Gelegenheitsspieler</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Friends</source>
        <comment>the other seats of a match at a remote table</comment>
        <translation>Freunde</translation>
    </message>
</context>
<context>
    <name>mavo::HostTableDialog</name>
    <message>
        <source>&amp;Open the Table</source>
        <translation>Tisch ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Start the Match</source>
        <translation>Partie &amp;starten</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Tisch bereitstellen</translation>
    </message>
    <message>
        <source>every interface</source>
        <translation>alle Schnittstellen</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IP address.</source>
        <translation>„%1“ ist keine IP-Adresse.</translation>
    </message>
    <message>
        <source>The table cannot be opened: %1</source>
        <translation>Der Tisch kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Join code: %1 (port %2)</source>
        <translation>Code zum Mitspielen: %1 (Port %2)</translation>
    </message>
    <message>
        <source>(free: a computer player takes it)</source>
        <translation>(frei: ein Computerspieler übernimmt)</translation>
    </message>
</context>
<context>
    <name>mavo::JoinTableDialog</name>
    <message>
        <source>Join a Table</source>
        <translation>An einen Tisch setzen</translation>
    </message>
    <message>
        <source>&amp;Host&apos;s address:</source>
        <translation>Adresse des &amp;Gastgebers:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>&amp;Ihr Name:</translation>
    </message>
</context>
<context>
    <name>mavo::ScoreSheetWindow</name>
    <message>
        <source>Score Sheet</source>
        <translation>Punkteliste</translation>
    </message>
    <message>
        <source>Contracts</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Running totals</source>
        <translation>Zwischenstände</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Running totals chart</source>
        <translation>Diagramm der Zwischenstände</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Chooser</source>
        <translation>Gewählt von</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 gesamt</translation>
    </message>
    <message>
        <source>No contract has been played yet.</source>
        <translation>Noch kein Spiel gespielt.</translation>
    </message>
    <message>
        <source>All %1 contracts played.</source>
        <translation>Alle %1 Spiele gespielt.</translation>
    </message>
    <message>
        <source>%1 of %2 contracts played, %3 to go.</source>
        <translation>%1 von %2 Spielen gespielt, noch %3.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Running totals after contract %1 of %2: %3.</source>
        <translation>Zwischenstände nach Spiel %1 von %2: %3.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Undo was used once in this match.</source>
        <translation>In dieser Partie wurde einmal „Rückgängig“ benutzt.</translation>
    </message>
    <message>
        <source>Undo was used %1 times in this match.</source>
        <translation>In dieser Partie wurde %1-mal „Rückgängig“ benutzt.</translation>
    </message>
</context>
<context>
    <name>mavo::StatisticsView</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Matches played:</source>
        <translation>Gespielte Partien:</translation>
    </message>
    <message>
        <source>Matches finished:</source>
        <translation>Beendete Partien:</translation>
    </message>
    <message>
        <source>Matches won:</source>
        <translation>Gewonnene Partien:</translation>
    </message>
    <message>
        <source>Mean total:</source>
        <translation>Mittleres Ergebnis:</translation>
    </message>
    <message>
        <source>Best total:</source>
        <translation>Bestes Ergebnis:</translation>
    </message>
    <message>
        <source>Worst total:</source>
        <translation>Schlechtestes Ergebnis:</translation>
    </message>
    <message>
        <source>Wins by opponents</source>
        <translation>Siege nach Gegnern</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Siegquote</translation>
    </message>
    <message>
        <source>Mean points per contract</source>
        <translation>Mittlere Punkte je Spiel</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>Mean points per contract chart</source>
        <translation>Diagramm der mittleren Punkte je Spiel</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Ergebnisse im Zeitverlauf</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Totals over time chart</source>
        <translation>Diagramm der Ergebnisse im Zeitverlauf</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>Der Verlauf konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 not played yet</source>
        <translation>%1 noch nicht gespielt</translation>
    </message>
    <message>
        <source>%1: player %2, computer seats %3</source>
        <translation>%1: Spieler %2, Computerspieler %3</translation>
    </message>
    <message>
        <source>Mean points per contract. %1.</source>
        <translation>Mittlere Punkte je Spiel. %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Totals over time: no match finished yet.</source>
        <translation>Ergebnisse im Zeitverlauf: noch keine Partie beendet.</translation>
    </message>
    <message>
        <source>Totals over time: %1 finished matches from %2 to %3, the last total %4.</source>
        <translation>Ergebnisse im Zeitverlauf: %1 beendete Partien vom %2 bis %3, zuletzt %4.</translation>
    </message>
    <message>
        <source>No match has been finished yet: the charts start with the first finished match.</source>
        <translation>Noch keine Partie beendet: Die Diagramme beginnen mit der ersten beendeten Partie.</translation>
    </message>
    <message>
        <source>Leave out matches with Undo</source>
        <translation>Partien mit „Rückgängig“ auslassen</translation>
    </message>
    <message>
        <source>Expected points lost per decision in analysed matches</source>
        <translation>Erwartete verlorene Punkte je Entscheidung in analysierten Partien</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>mavo::TfrmGameChooser</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Choose a game</source>
        <translation>Spiel wählen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Select a game !!!</source>
        <translation>Wählen Sie ein Spiel !!!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spieler: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Spiel: %1</translation>
    </message>
    <message>
        <source>none chosen</source>
        <translation>keines gewählt</translation>
    </message>
    <message>
        <source>The first three to play out their cards earn %1, %2 and %3.</source>
        <translation>Die ersten drei, die alle Karten ausgespielt haben, erhalten %1, %2 und %3.</translation>
    </message>
    <message>
        <source>%1 a trick</source>
        <translation>%1 je Stich</translation>
    </message>
    <message>
        <source>%1 a queen</source>
        <translation>%1 je Dame</translation>
    </message>
    <message>
        <source>%1 for the king of hearts</source>
        <translation>%1 für den Herzkönig</translation>
    </message>
    <message>
        <source>%1 for the ten of clubs</source>
        <translation>%1 für die Kreuz-Zehn</translation>
    </message>
    <message>
        <source>%1 a diamond</source>
        <translation>%1 je Karo</translation>
    </message>
    <message>
        <source>Pays %1.</source>
        <translation>Bringt %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>mavo::TfrmPoints</name>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a seat&apos;s name and points</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>mavo::TfrmRecords</name>
    <message>
        <source>Top</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Top ten</source>
        <translation>Die besten zehn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>Neue Partie</translation>
    </message>
</context>
<context>
    <name>mavo::WatchWindow</name>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>This match is no longer in the history.</source>
        <translation>Diese Partie ist nicht mehr im Verlauf.</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>Der Verlauf konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Watched table</source>
        <translation>Angesehener Tisch</translation>
    </message>
    <message>
        <source>Steps of the match</source>
        <translation>Schritte der Partie</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Nothing of this match has been played yet.</source>
        <translation>Von dieser Partie ist noch nichts gespielt.</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>%v of %m decisions</source>
        <translation>%v von %m Entscheidungen</translation>
    </message>
    <message>
        <source>Costly decisions</source>
        <translation>Teure Entscheidungen</translation>
    </message>
    <message>
        <source>The analysis stopped: %1.</source>
        <translation>Die Analyse wurde abgebrochen: %1.</translation>
    </message>
    <message>
        <source>The analysis could not be kept in the history: %1</source>
        <translation>Die Analyse konnte nicht im Verlauf gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Stop Analysis</source>
        <translation>Analyse anhalten</translation>
    </message>
</context>
</TS>
