<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Tint en verzadiging</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <translation>Gekozen kleur</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Letterstijl</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
</context>
<context>
    <name>AnalysisWords</name>
    <message>
        <source>Contract %1: choosing %2 cost %3 expected points; %4 was better.</source>
        <translation>Contract %1: de keuze voor %2 kostte %3 verwachte punten; %4 was beter.</translation>
    </message>
    <message>
        <source>Contract %1, %2: the %3 cost %4 expected points; the %5 was better.</source>
        <translation>Contract %1, %2: de %3 kostte %4 verwachte punten; de %5 was beter.</translation>
    </message>
    <message>
        <source>Analysis: the best contract to choose.</source>
        <translation>Analyse: het beste contract om te kiezen.</translation>
    </message>
    <message>
        <source>Analysis: choosing %1 cost %2 expected points; %3 was better.</source>
        <translation>Analyse: de keuze voor %1 kostte %2 verwachte punten; %3 was beter.</translation>
    </message>
    <message>
        <source>Analysis: the best card to play.</source>
        <translation>Analyse: de beste kaart om te spelen.</translation>
    </message>
    <message>
        <source>Analysis: the %1 cost %2 expected points; the %3 was better.</source>
        <translation>Analyse: de %1 kostte %2 verwachte punten; de %3 was beter.</translation>
    </message>
    <message>
        <source>No decision cost more than %1 expected points.</source>
        <translation>Geen enkele beslissing kostte meer dan %1 verwachte punten.</translation>
    </message>
    <message>
        <source>1 decision cost %1 expected points, in %2.</source>
        <translation>1 beslissing kostte %1 verwachte punten, in %2.</translation>
    </message>
    <message>
        <source>%1 decisions cost %2 expected points; most in %3.</source>
        <translation>%1 beslissingen kostten %2 verwachte punten; de meeste in %3.</translation>
    </message>
    <message>
        <source>%1 of %2 decisions analysed.</source>
        <translation>%1 van %2 beslissingen geanalyseerd.</translation>
    </message>
    <message>
        <source>This match was stored before every seat&apos;s moves were kept: it cannot be analysed.</source>
        <translation>Deze partij is opgeslagen voordat de zetten van alle plaatsen werden bewaard: ze kan niet worden geanalyseerd.</translation>
    </message>
    <message>
        <source>This match cannot be analysed: its stored moves do not all replay.</source>
        <translation>Deze partij kan niet worden geanalyseerd: niet al haar opgeslagen zetten laten zich naspelen.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quorvel Help</source>
        <translation>Quorvel-help</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>it is not a regular file, and only a regular file is replaced</source>
        <translation>het is geen gewoon bestand, en alleen een gewoon bestand wordt vervangen</translation>
    </message>
</context>
<context>
    <name>HistoryFailure</name>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>dat bestand bestaat niet</translation>
    </message>
    <message>
        <source>The history %1 cannot be read (%2).</source>
        <translation>De geschiedenis %1 kan niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>another program&apos;s database</source>
        <translation>database van een ander programma</translation>
    </message>
    <message>
        <source>history version %1; this version reads up to %2</source>
        <translation>geschiedenisversie %1; deze versie leest tot en met %2</translation>
    </message>
    <message>
        <source>tables are missing</source>
        <translation>er ontbreken tabellen</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>geen gegevensmap</translation>
    </message>
    <message>
        <source>not an SQLite database</source>
        <translation>geen SQLite-database</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used: it is damaged or it is not a Mavo history (%2).
The game goes on without a history in this run; the file is left as it is.</source>
        <translation>Het geschiedenisbestand %1 is niet bruikbaar: het is beschadigd of het is geen Mavo-geschiedenis (%2).
Het spel gaat deze keer verder zonder geschiedenis; het bestand blijft zoals het is.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Mavo (%2).
The game goes on without a history in this run; the file is left as it is.</source>
        <translation>Het geschiedenisbestand %1 is geschreven door een nieuwere versie van Mavo (%2).
Het spel gaat deze keer verder zonder geschiedenis; het bestand blijft zoals het is.</translation>
    </message>
    <message>
        <source>The history cannot be written to %1 (%2).
The game goes on without a history in this run.</source>
        <translation>De geschiedenis kan niet naar %1 worden geschreven (%2).
Het spel gaat deze keer verder zonder geschiedenis.</translation>
    </message>
    <message>
        <source>an input of an unknown kind</source>
        <translation>een invoer van onbekende soort</translation>
    </message>
</context>
<context>
    <name>LiveScoreSheet</name>
    <message>
        <source>The match on the table</source>
        <translation>De partij op tafel</translation>
    </message>
</context>
<context>
    <name>MatchAnalysis</name>
    <message>
        <source>move %1 of the history does not fit the match</source>
        <translation>zet %1 van de geschiedenis past niet bij de partij</translation>
    </message>
    <message>
        <source>the match was stored before every seat&apos;s moves were kept</source>
        <translation>de partij is opgeslagen voordat de zetten van alle plaatsen werden bewaard</translation>
    </message>
    <message>
        <source>a deal of the history is not a whole deck</source>
        <translation>een deling van de geschiedenis is geen volledig kaartspel</translation>
    </message>
</context>
<context>
    <name>MatchSteps</name>
    <message>
        <source>the deal of contract %1 is missing</source>
        <translation>de deling van contract %1 ontbreekt</translation>
    </message>
    <message>
        <source>the history cannot be played again</source>
        <translation>de geschiedenis kan niet opnieuw worden gespeeld</translation>
    </message>
</context>
<context>
    <name>ReplayMismatch</name>
    <message>
        <source>its opponents (%1) cannot be seated in the game</source>
        <translation>de tegenstanders (%1) kunnen in het spel geen plaats nemen</translation>
    </message>
    <message>
        <source>the player chose a contract where the history has input %1 of another kind</source>
        <translation>de speler koos een spel waar de geschiedenis als invoer %1 iets anders heeft</translation>
    </message>
    <message>
        <source>contract %1 ends with the totals %2 in the replay, but with %3 in the history</source>
        <translation>spel %1 eindigt in de herhaling met de totalen %2, maar in de geschiedenis met %3</translation>
    </message>
    <message>
        <source>the history does not say who its opponents were</source>
        <translation>de geschiedenis zegt niet wie de tegenstanders waren</translation>
    </message>
    <message>
        <source>input %1 of the history cannot be played at that point</source>
        <translation>invoer %1 van de geschiedenis kan op dat moment niet worden gespeeld</translation>
    </message>
    <message>
        <source>a contract is refused after input %1 of the history</source>
        <translation>na invoer %1 van de geschiedenis wordt een spel geweigerd</translation>
    </message>
    <message>
        <source>the replay ends in contract %1, but the history has %2 contracts finished</source>
        <translation>de herhaling eindigt in spel %1, maar de geschiedenis heeft %2 spellen voltooid</translation>
    </message>
    <message>
        <source>the deal of contract %1 is not a whole deck of cards</source>
        <translation>de deling van contract %1 is geen volledig kaartspel</translation>
    </message>
</context>
<context>
    <name>TableAids</name>
    <message>
        <source>%1: 1 card</source>
        <translation>%1: 1 kaart</translation>
    </message>
    <message>
        <source>%1: %2 cards</source>
        <translation>%1: %2 kaarten</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Last trick: %1; won by %2.</source>
        <translation>Laatste slag: %1; gewonnen door %2.</translation>
    </message>
    <message>
        <source>Your turn. Playable: %1.</source>
        <translation>Jij bent aan de beurt. Speelbaar: %1.</translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <translation>%1 is aan de beurt.</translation>
    </message>
    <message>
        <source>%1 wins the trick.</source>
        <translation>%1 wint de slag.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Cards held: %1.</source>
        <translation>Kaarten in de hand: %1.</translation>
    </message>
    <message>
        <source>Notice: %1.</source>
        <translation>Melding: %1.</translation>
    </message>
    <message>
        <source>You win the trick.</source>
        <translation>Jij wint de slag.</translation>
    </message>
</context>
<context>
    <name>TableDescription</name>
    <message>
        <source>seven</source>
        <translation>zeven</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>negen</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>tien</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>boer</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>vrouw</translation>
    </message>
    <message>
        <source>king</source>
        <translation>heer</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>aas</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>harten</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>schoppen</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ruiten</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>klaveren</translation>
    </message>
    <message>
        <source>Hearts row: %1.</source>
        <translation>Hartenrij: %1.</translation>
    </message>
    <message>
        <source>Spades row: %1.</source>
        <translation>Schoppenrij: %1.</translation>
    </message>
    <message>
        <source>Diamonds row: %1.</source>
        <translation>Ruitenrij: %1.</translation>
    </message>
    <message>
        <source>Clubs row: %1.</source>
        <translation>Klaverenrij: %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>rank of suit</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>You have the lead.</source>
        <translation>Jij komt uit.</translation>
    </message>
    <message>
        <source>%1 has the lead.</source>
        <translation>%1 komt uit.</translation>
    </message>
    <message>
        <source>Your hand is empty.</source>
        <translation>Je hand is leeg.</translation>
    </message>
    <message>
        <source>Your hand: %1.</source>
        <translation>Je hand: %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a seat and its card in the trick</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>not played yet</source>
        <translation>nog niet gespeeld</translation>
    </message>
    <message>
        <source>Trick: %1.</source>
        <translation>Slag: %1.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a run of ranks in a row</comment>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Card table, no match under way</source>
        <translation>Kaarttafel, geen partij bezig</translation>
    </message>
    <message>
        <source>No match under way.</source>
        <translation>Geen partij bezig.</translation>
    </message>
    <message>
        <source>Card table, choosing a game</source>
        <translation>Kaarttafel, er wordt een spel gekozen</translation>
    </message>
    <message>
        <source>No game chosen yet. %1</source>
        <translation>Nog geen spel gekozen. %1</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>De partij is voorbij.</translation>
    </message>
    <message>
        <source>Framed card: %1.</source>
        <translation>Omkaderde kaart: %1.</translation>
    </message>
    <message>
        <source>Card table, %1</source>
        <translation>Kaarttafel, %1</translation>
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
        <translation>Vrouwen</translation>
    </message>
    <message>
        <source>Heart King</source>
        <translation>Hartenheer</translation>
    </message>
    <message>
        <source>Club 10</source>
        <translation>Klaveren tien</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ruiten</translation>
    </message>
    <message>
        <source>%1 passed</source>
        <translation>%1 past</translation>
    </message>
    <message>
        <source>You passed</source>
        <translation>Jij past</translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <translation>%1 wordt overgeslagen</translation>
    </message>
    <message>
        <source>You skipped</source>
        <translation>Jij wordt overgeslagen</translation>
    </message>
    <message>
        <source>%1 finished the game</source>
        <translation>%1 is uit</translation>
    </message>
    <message>
        <source>You finished the game</source>
        <translation>Jij bent uit</translation>
    </message>
    <message>
        <source>Illegal move !!!</source>
        <translation>Ongeldige zet !!!</translation>
    </message>
    <message>
        <source>Game Over !!!</source>
        <translation>Partij voorbij !!!</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the player&apos;s seat under its default name</comment>
        <translation>Jij</translation>
    </message>
    <message>
        <source>Current Game: %1</source>
        <translation>Huidig spel: %1</translation>
    </message>
    <message>
        <source>Hand: %1</source>
        <translation>Slag: %1</translation>
    </message>
</context>
<context>
    <name>TfrmMavo</name>
    <message>
        <source>Trick Pause</source>
        <translation>Slagpauze</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Continue Last Match</source>
        <translation>Laatste partij voortzetten</translation>
    </message>
    <message>
        <source>An unfinished match can be continued: Game &gt; Continue Last Match (%1).</source>
        <translation>Een onafgemaakte partij kan worden voortgezet: Spel &gt; Laatste partij voortzetten (%1).</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spelersnaam</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Scale Table to Window</source>
        <translation>Tafel aan venster aanpassen</translation>
    </message>
    <message>
        <source>Animate Cards</source>
        <translation>Kaarten animeren</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top tien</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Over..</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Voer je naam in:</translation>
    </message>
    <message>
        <source>Mavo %1
A card game of eight contracts, written in C++ with Qt.</source>
        <translation>Mavo %1
Een kaartspel met acht spellen, geschreven in C++ met Qt.</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%L1 seconden</translation>
    </message>
    <message>
        <source>Table Aids</source>
        <translation>Tafelhulp</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>harten</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>schoppen</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ruiten</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>klaveren</translation>
    </message>
    <message>
        <source>Last Trick</source>
        <translation>Laatste slag</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Follow suit: %1</source>
        <translation>Kleur bekennen: %1</translation>
    </message>
    <message>
        <source>The %1 row starts with its jack</source>
        <translation>De %1rij begint met de boer</translation>
    </message>
    <message>
        <source>Not next to the %1 row</source>
        <translation>Past niet aan de %1rij</translation>
    </message>
    <message>
        <source>Trick to %1: %2 points</source>
        <translation>Slag voor %1: %2 punten</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>%1 wins the match with %2 points.</source>
        <translation>%1 wint de partij met %2 punten.</translation>
    </message>
    <message>
        <source>%1 share the win with %2 points.</source>
        <translation>%1 delen de winst met %2 punten.</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Scoreblad</translation>
    </message>
    <message>
        <source>This match cannot be continued: it is no longer unfinished.</source>
        <translation>Deze partij kan niet worden voortgezet: ze staat niet meer open.</translation>
    </message>
    <message>
        <source>This match cannot be continued: %1.
It stays in the history, marked as not continuable.</source>
        <translation>Deze partij kan niet worden voortgezet: %1.
Ze blijft in de geschiedenis, gemarkeerd als niet voort te zetten.</translation>
    </message>
    <message>
        <source>This match cannot be continued: %1.</source>
        <translation>Deze partij kan niet worden voortgezet: %1.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>The result could not be recorded.</source>
        <translation>Het resultaat kon niet worden vastgelegd.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Taken back: your %1</source>
        <translation>Teruggenomen: %1</translation>
    </message>
    <message>
        <source>Taken back: your choice of %1</source>
        <translation>Teruggenomen: je keuze voor %1</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Recreatief</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Sterk</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Tegenstanders</translation>
    </message>
    <message>
        <source>Host a Table…</source>
        <translation>Tafel openen…</translation>
    </message>
    <message>
        <source>Join a Table…</source>
        <translation>Aan een tafel gaan zitten…</translation>
    </message>
    <message>
        <source>You win the match with %1 points.</source>
        <translation>Jij wint de partij met %1 punten.</translation>
    </message>
</context>
<context>
    <name>WatchWords</name>
    <message>
        <source>seat %1</source>
        <translation>plaats %1</translation>
    </message>
    <message>
        <source>%1 plays the %2</source>
        <translation>%1 speelt %2</translation>
    </message>
    <message>
        <source>%1 plays card number %2</source>
        <translation>%1 speelt kaart nummer %2</translation>
    </message>
    <message>
        <source>%1 chooses %2</source>
        <translation>%1 kiest %2</translation>
    </message>
    <message>
        <source>%1 chooses contract number %2</source>
        <translation>%1 kiest contract nummer %2</translation>
    </message>
    <message>
        <source>a change of %1&apos;s player</source>
        <translation>een wissel van de speler van %1</translation>
    </message>
    <message>
        <source>%1 chooses %2.</source>
        <translation>%1 kiest %2.</translation>
    </message>
    <message>
        <source>%1 lays the %2.</source>
        <translation>%1 legt %2 aan.</translation>
    </message>
    <message>
        <source>%1 plays the %2.</source>
        <translation>%1 speelt %2.</translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <translation>%1 past.</translation>
    </message>
    <message>
        <source>%1 loses the turn to a seven.</source>
        <translation>%1 slaat een beurt over door een zeven.</translation>
    </message>
    <message>
        <source>Contract %1 is over.</source>
        <translation>Contract %1 is voorbij.</translation>
    </message>
    <message>
        <source>%1 wins the trick: %2 points.</source>
        <translation>%1 wint de slag: %2 punten.</translation>
    </message>
    <message>
        <source>%1 has laid every card.</source>
        <translation>%1 heeft alle kaarten aangelegd.</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>De partij is voorbij.</translation>
    </message>
    <message>
        <source>Contract %1 of %2: %3, chosen by %4.</source>
        <translation>Contract %1 van %2: %3, gekozen door %4.</translation>
    </message>
    <message>
        <source>Turn: none.</source>
        <translation>Aan de beurt: niemand.</translation>
    </message>
    <message>
        <source>%1 chooses the next contract.</source>
        <translation>%1 kiest het volgende contract.</translation>
    </message>
    <message>
        <source>Turn: %1.</source>
        <translation>Aan de beurt: %1.</translation>
    </message>
    <message>
        <source>No tricks in this contract.</source>
        <translation>Geen slagen in dit contract.</translation>
    </message>
    <message>
        <source>%1 wins this trick: %2 points.</source>
        <translation>%1 wint deze slag: %2 punten.</translation>
    </message>
    <message>
        <source>Last trick won by %1.</source>
        <translation>Laatste slag gewonnen door %1.</translation>
    </message>
    <message>
        <source>No trick won yet in this contract.</source>
        <translation>Nog geen slag gewonnen in dit contract.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a seat&apos;s name and its total</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Totals: %1.</source>
        <translation>Standen: %1.</translation>
    </message>
    <message>
        <source>This match was stored before every seat&apos;s moves were kept. Played again from its seed it no longer agrees with the history (%1), so only its score sheet is shown.</source>
        <translation>Deze partij is opgeslagen voordat de zetten van alle plaatsen werden bewaard. Opnieuw gespeeld vanuit haar startwaarde klopt ze niet meer met de geschiedenis (%1), dus alleen haar scorelijst wordt getoond.</translation>
    </message>
    <message>
        <source>Move %1 of the history (%2) does not fit: %3. The match is shown up to the move before it.</source>
        <translation>Zet %1 van de geschiedenis (%2) past niet: %3. De partij wordt getoond tot de zet ervoor.</translation>
    </message>
    <message>
        <source>The history does not agree with the game here: %1. The match is shown up to this point.</source>
        <translation>De geschiedenis klopt hier niet met het spel: %1. De partij wordt tot hier getoond.</translation>
    </message>
    <message>
        <source>You play card number %1</source>
        <translation>Jij speelt kaart nummer %1</translation>
    </message>
    <message>
        <source>You play the %1</source>
        <translation>Jij speelt %1</translation>
    </message>
    <message>
        <source>You choose contract number %1</source>
        <translation>Jij kiest spel nummer %1</translation>
    </message>
    <message>
        <source>You choose %1</source>
        <translation>Jij kiest %1</translation>
    </message>
    <message>
        <source>You choose %1.</source>
        <translation>Jij kiest %1.</translation>
    </message>
    <message>
        <source>You lay the %1.</source>
        <translation>Jij legt %1 aan.</translation>
    </message>
    <message>
        <source>You play the %1.</source>
        <translation>Jij speelt %1.</translation>
    </message>
    <message>
        <source>You pass.</source>
        <translation>Jij past.</translation>
    </message>
    <message>
        <source>You lose the turn to a seven.</source>
        <translation>Jij slaat een beurt over door een zeven.</translation>
    </message>
    <message>
        <source>You win the trick: %1 points.</source>
        <translation>Jij wint de slag: %1 punten.</translation>
    </message>
    <message>
        <source>You have laid every card.</source>
        <translation>Jij hebt alle kaarten aangelegd.</translation>
    </message>
    <message>
        <source>You choose the next contract.</source>
        <translation>Jij kiest het volgende spel.</translation>
    </message>
    <message>
        <source>You win this trick: %1 points.</source>
        <translation>Jij wint deze slag: %1 punten.</translation>
    </message>
</context>
<context>
    <name>WindowBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>Weet je zeker dat je wilt afsluiten?</translation>
    </message>
</context>
<context>
    <name>mavo</name>
    <message>
        <source>the history could not be written to standard output: %1</source>
        <translation>de geschiedenis kon niet naar de standaarduitvoer worden geschreven: %1</translation>
    </message>
    <message>
        <source>there is no history at %1 yet</source>
        <translation>er is nog geen geschiedenis in %1</translation>
    </message>
    <message>
        <source>the history could not be exported to %1: %2</source>
        <translation>de geschiedenis kon niet naar %1 worden geëxporteerd: %2</translation>
    </message>
</context>
<context>
    <name>mavo::FriendConnection</name>
    <message>
        <source>The connection to the host has ended.</source>
        <translation>De verbinding met de gastheer is verbroken.</translation>
    </message>
    <message>
        <source>The host cannot be reached: %1</source>
        <translation>De gastheer is niet bereikbaar: %1</translation>
    </message>
</context>
<context>
    <name>mavo::FriendTableWindow</name>
    <message>
        <source>Remote Table</source>
        <translation>Tafel op afstand</translation>
    </message>
    <message>
        <source>Remote table</source>
        <translation>Tafel op afstand</translation>
    </message>
    <message>
        <source>Joining the table…</source>
        <translation>Aan tafel gaan…</translation>
    </message>
    <message>
        <source>You have joined the table. The match starts when the host starts it.</source>
        <translation>Je zit aan tafel. Het spel begint zodra de gastheer het start.</translation>
    </message>
    <message>
        <source>The host refused: %1</source>
        <translation>De gastheer weigert: %1</translation>
    </message>
    <message>
        <source>Your turn: play a card.</source>
        <translation>Je bent aan de beurt: speel een kaart.</translation>
    </message>
    <message>
        <source>That card cannot be played now.</source>
        <translation>Die kaart kan nu niet gespeeld worden.</translation>
    </message>
    <message>
        <source>Host</source>
        <comment>the seat of the table&apos;s host</comment>
        <translation>Gastheer</translation>
    </message>
    <message>
        <source>Friend</source>
        <comment>a friend&apos;s seat under the default name</comment>
        <translation>Vriend</translation>
    </message>
    <message>
        <source>Score &amp;Sheet</source>
        <translation>&amp;Scoreblad</translation>
    </message>
    <message>
        <source>The table waits for %1 to come back.</source>
        <translation>De tafel wacht tot %1 terugkomt.</translation>
    </message>
    <message>
        <source>A computer player plays for %1 until they come back.</source>
        <translation>Een computerspeler speelt voor %1 tot die terugkomt.</translation>
    </message>
    <message>
        <source>The host has closed the table; the match is over.</source>
        <translation>De gastheer heeft de tafel gesloten; de partij is voorbij.</translation>
    </message>
    <message>
        <source>The last match is over; the table closes.</source>
        <translation>De laatste partij is voorbij; de tafel sluit.</translation>
    </message>
    <message>
        <source>The table has stopped; the match is over.</source>
        <translation>De tafel is gestopt; de partij is voorbij.</translation>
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
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Sterk</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemengd</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Niet uitgespeeld</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Afgebroken</translation>
    </message>
    <message>
        <source>Cannot continue</source>
        <translation>Kan niet verder</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Partijen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Tegenstanders</translation>
    </message>
    <message>
        <source>Contracts</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Verdergaan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>De geschiedenis kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The match of %1</source>
        <translation>De partij van %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>De geschiedenis kon niet naar %1 worden geëxporteerd: %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Scoreblad</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exporteren…</translation>
    </message>
    <message>
        <source>%1 (Undo)</source>
        <translation>%1 (ongedaan gemaakt)</translation>
    </message>
    <message>
        <source>Undo was used once in this match.</source>
        <translation>In deze partij is één keer iets ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>Undo was used %1 times in this match.</source>
        <translation>In deze partij is %1 keer iets ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Recreatief</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Terugkijken</translation>
    </message>
    <message>
        <source>Friends</source>
        <comment>the other seats of a match at a remote table</comment>
        <translation>Vrienden</translation>
    </message>
</context>
<context>
    <name>mavo::HostTableDialog</name>
    <message>
        <source>&amp;Open the Table</source>
        <translation>Tafel &amp;openen</translation>
    </message>
    <message>
        <source>&amp;Start the Match</source>
        <translation>Spel &amp;starten</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Tafel openen</translation>
    </message>
    <message>
        <source>every interface</source>
        <translation>alle interfaces</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IP address.</source>
        <translation>‘%1’ is geen IP-adres.</translation>
    </message>
    <message>
        <source>The table cannot be opened: %1</source>
        <translation>De tafel kan niet geopend worden: %1</translation>
    </message>
    <message>
        <source>Join code: %1 (port %2)</source>
        <translation>Code om mee te doen: %1 (poort %2)</translation>
    </message>
    <message>
        <source>(free: a computer player takes it)</source>
        <translation>(vrij: een computerspeler neemt hem)</translation>
    </message>
</context>
<context>
    <name>mavo::JoinTableDialog</name>
    <message>
        <source>Join a Table</source>
        <translation>Aan een tafel gaan zitten</translation>
    </message>
    <message>
        <source>&amp;Host&apos;s address:</source>
        <translation>Adres van de &amp;gastheer:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>&amp;Je naam:</translation>
    </message>
</context>
<context>
    <name>mavo::ScoreSheetWindow</name>
    <message>
        <source>Score Sheet</source>
        <translation>Scoreblad</translation>
    </message>
    <message>
        <source>Contracts</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Running totals</source>
        <translation>Tussenstanden</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Running totals chart</source>
        <translation>Grafiek van de tussenstanden</translation>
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
        <translation>Gekozen door</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 totaal</translation>
    </message>
    <message>
        <source>No contract has been played yet.</source>
        <translation>Er is nog geen spel gespeeld.</translation>
    </message>
    <message>
        <source>All %1 contracts played.</source>
        <translation>Alle %1 spellen gespeeld.</translation>
    </message>
    <message>
        <source>%1 of %2 contracts played, %3 to go.</source>
        <translation>%1 van %2 spellen gespeeld, nog %3 te gaan.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Running totals after contract %1 of %2: %3.</source>
        <translation>Tussenstanden na spel %1 van %2: %3.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Undo was used once in this match.</source>
        <translation>In deze partij is één keer iets ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>Undo was used %1 times in this match.</source>
        <translation>In deze partij is %1 keer iets ongedaan gemaakt.</translation>
    </message>
</context>
<context>
    <name>mavo::StatisticsView</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Matches played:</source>
        <translation>Gespeelde partijen:</translation>
    </message>
    <message>
        <source>Matches finished:</source>
        <translation>Uitgespeelde partijen:</translation>
    </message>
    <message>
        <source>Matches won:</source>
        <translation>Gewonnen partijen:</translation>
    </message>
    <message>
        <source>Mean total:</source>
        <translation>Gemiddeld totaal:</translation>
    </message>
    <message>
        <source>Best total:</source>
        <translation>Beste totaal:</translation>
    </message>
    <message>
        <source>Worst total:</source>
        <translation>Slechtste totaal:</translation>
    </message>
    <message>
        <source>Wins by opponents</source>
        <translation>Overwinningen per soort tegenstanders</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Tegenstanders</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Uitgespeeld</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Winstpercentage</translation>
    </message>
    <message>
        <source>Mean points per contract</source>
        <translation>Gemiddelde punten per spel</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Computerspelers</translation>
    </message>
    <message>
        <source>Mean points per contract chart</source>
        <translation>Grafiek van de gemiddelde punten per spel</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Totalen door de tijd</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Totals over time chart</source>
        <translation>Grafiek van de totalen door de tijd</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>De geschiedenis kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nog geen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 not played yet</source>
        <translation>%1 nog niet gespeeld</translation>
    </message>
    <message>
        <source>%1: player %2, computer seats %3</source>
        <translation>%1: speler %2, computerspelers %3</translation>
    </message>
    <message>
        <source>Mean points per contract. %1.</source>
        <translation>Gemiddelde punten per spel. %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Totals over time: no match finished yet.</source>
        <translation>Totalen door de tijd: nog geen partij uitgespeeld.</translation>
    </message>
    <message>
        <source>Totals over time: %1 finished matches from %2 to %3, the last total %4.</source>
        <translation>Totalen door de tijd: %1 uitgespeelde partijen van %2 tot %3, laatste totaal %4.</translation>
    </message>
    <message>
        <source>No match has been finished yet: the charts start with the first finished match.</source>
        <translation>Nog geen partij uitgespeeld: de grafieken beginnen bij de eerste uitgespeelde partij.</translation>
    </message>
    <message>
        <source>Leave out matches with Undo</source>
        <translation>Partijen met ongedaan maken weglaten</translation>
    </message>
    <message>
        <source>Expected points lost per decision in analysed matches</source>
        <translation>Verwachte verloren punten per beslissing in geanalyseerde partijen</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Partij</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Beslissingen</translation>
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
        <translation>Fout</translation>
    </message>
    <message>
        <source>Choose a game</source>
        <translation>Kies een spel</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Select a game !!!</source>
        <translation>Kies een spel !!!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Speler: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Spel: %1</translation>
    </message>
    <message>
        <source>none chosen</source>
        <translation>geen gekozen</translation>
    </message>
    <message>
        <source>The first three to play out their cards earn %1, %2 and %3.</source>
        <translation>De eerste drie die al hun kaarten hebben uitgespeeld krijgen %1, %2 en %3.</translation>
    </message>
    <message>
        <source>%1 a trick</source>
        <translation>%1 per slag</translation>
    </message>
    <message>
        <source>%1 a queen</source>
        <translation>%1 per vrouw</translation>
    </message>
    <message>
        <source>%1 for the king of hearts</source>
        <translation>%1 voor de hartenheer</translation>
    </message>
    <message>
        <source>%1 for the ten of clubs</source>
        <translation>%1 voor de klaverentien</translation>
    </message>
    <message>
        <source>%1 a diamond</source>
        <translation>%1 per ruiten</translation>
    </message>
    <message>
        <source>Pays %1.</source>
        <translation>Levert %1 op.</translation>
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
        <translation>Stand</translation>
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
        <translation>Top tien</translation>
    </message>
    <message>
        <source>Top ten</source>
        <translation>Top tien</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>Nieuwe partij</translation>
    </message>
</context>
<context>
    <name>mavo::WatchWindow</name>
    <message>
        <source>Watch</source>
        <translation>Terugkijken</translation>
    </message>
    <message>
        <source>This match is no longer in the history.</source>
        <translation>Deze partij staat niet meer in de geschiedenis.</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>De geschiedenis kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Watched table</source>
        <translation>Bekeken tafel</translation>
    </message>
    <message>
        <source>Steps of the match</source>
        <translation>Stappen van de partij</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Verdergaan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Nothing of this match has been played yet.</source>
        <translation>Van deze partij is nog niets gespeeld.</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Stap %1 van %2: %3</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyseren</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>%v of %m decisions</source>
        <translation>%v van %m beslissingen</translation>
    </message>
    <message>
        <source>Costly decisions</source>
        <translation>Dure beslissingen</translation>
    </message>
    <message>
        <source>The analysis stopped: %1.</source>
        <translation>De analyse is gestopt: %1.</translation>
    </message>
    <message>
        <source>The analysis could not be kept in the history: %1</source>
        <translation>De analyse kon niet in de geschiedenis worden bewaard: %1</translation>
    </message>
    <message>
        <source>Stop Analysis</source>
        <translation>Analyse stoppen</translation>
    </message>
</context>
</TS>
