<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Teinte et saturation</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <translation>Couleur choisie</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Style de police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>AnalysisWords</name>
    <message>
        <source>Contract %1: choosing %2 cost %3 expected points; %4 was better.</source>
        <translation>Contrat %1&#xa0;: choisir %2 a coûté %3 points espérés&#xa0;; %4 aurait été meilleur.</translation>
    </message>
    <message>
        <source>Contract %1, %2: the %3 cost %4 expected points; the %5 was better.</source>
        <translation>Contrat %1, %2&#xa0;: la carte %3 a coûté %4 points espérés&#xa0;; la carte %5 aurait été meilleure.</translation>
    </message>
    <message>
        <source>Analysis: the best contract to choose.</source>
        <translation>Analyse&#xa0;: le meilleur contrat à choisir.</translation>
    </message>
    <message>
        <source>Analysis: choosing %1 cost %2 expected points; %3 was better.</source>
        <translation>Analyse&#xa0;: choisir %1 a coûté %2 points espérés&#xa0;; %3 aurait été meilleur.</translation>
    </message>
    <message>
        <source>Analysis: the best card to play.</source>
        <translation>Analyse&#xa0;: la meilleure carte à jouer.</translation>
    </message>
    <message>
        <source>Analysis: the %1 cost %2 expected points; the %3 was better.</source>
        <translation>Analyse&#xa0;: la carte %1 a coûté %2 points espérés&#xa0;; la carte %3 aurait été meilleure.</translation>
    </message>
    <message>
        <source>No decision cost more than %1 expected points.</source>
        <translation>Aucune décision n&apos;a coûté plus de %1 points espérés.</translation>
    </message>
    <message>
        <source>1 decision cost %1 expected points, in %2.</source>
        <translation>1 décision a coûté %1 points espérés, en %2.</translation>
    </message>
    <message>
        <source>%1 decisions cost %2 expected points; most in %3.</source>
        <translation>%1 décisions ont coûté %2 points espérés&#xa0;; la plupart en %3.</translation>
    </message>
    <message>
        <source>%1 of %2 decisions analysed.</source>
        <translation>%1 décisions sur %2 analysées.</translation>
    </message>
    <message>
        <source>This match was stored before every seat&apos;s moves were kept: it cannot be analysed.</source>
        <translation>Cette partie a été enregistrée avant que les coups de chaque place soient conservés&#xa0;: elle ne peut pas être analysée.</translation>
    </message>
    <message>
        <source>This match cannot be analysed: its stored moves do not all replay.</source>
        <translation>Cette partie ne peut pas être analysée&#xa0;: ses coups enregistrés ne se rejouent pas tous.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quorvel Help</source>
        <translation>Aide de Quorvel</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>it is not a regular file, and only a regular file is replaced</source>
        <translation>ce n&apos;est pas un fichier ordinaire, et seul un fichier ordinaire est remplacé</translation>
    </message>
</context>
<context>
    <name>HistoryFailure</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>The history %1 cannot be read (%2).</source>
        <translation>L&apos;historique %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>another program&apos;s database</source>
        <translation>base de données d&apos;un autre programme</translation>
    </message>
    <message>
        <source>history version %1; this version reads up to %2</source>
        <translation>historique de version %1&#xa0;; cette version lit jusqu&apos;à la %2</translation>
    </message>
    <message>
        <source>tables are missing</source>
        <translation>des tables manquent</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>pas de dossier de données</translation>
    </message>
    <message>
        <source>not an SQLite database</source>
        <translation>pas une base de données SQLite</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used: it is damaged or it is not a Mavo history (%2).
The game goes on without a history in this run; the file is left as it is.</source>
        <translation>Le fichier d&apos;historique %1 est inutilisable&#xa0;: il est endommagé ou ce n&apos;est pas un historique de Mavo (%2).
Le jeu continue sans historique cette fois-ci&#xa0;; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Mavo (%2).
The game goes on without a history in this run; the file is left as it is.</source>
        <translation>Le fichier d&apos;historique %1 a été écrit par une version plus récente de Mavo (%2).
Le jeu continue sans historique cette fois-ci&#xa0;; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The history cannot be written to %1 (%2).
The game goes on without a history in this run.</source>
        <translation>L&apos;historique ne peut pas être écrit dans %1 (%2).
Le jeu continue sans historique cette fois-ci.</translation>
    </message>
    <message>
        <source>an input of an unknown kind</source>
        <translation>une entrée d&apos;un type inconnu</translation>
    </message>
</context>
<context>
    <name>LiveScoreSheet</name>
    <message>
        <source>The match on the table</source>
        <translation>La partie sur la table</translation>
    </message>
</context>
<context>
    <name>MatchAnalysis</name>
    <message>
        <source>move %1 of the history does not fit the match</source>
        <translation>le coup %1 de l&apos;historique ne convient pas à la partie</translation>
    </message>
    <message>
        <source>the match was stored before every seat&apos;s moves were kept</source>
        <translation>la partie a été enregistrée avant que les coups de chaque place soient conservés</translation>
    </message>
    <message>
        <source>a deal of the history is not a whole deck</source>
        <translation>une donne de l&apos;historique n&apos;est pas un jeu complet</translation>
    </message>
</context>
<context>
    <name>MatchSteps</name>
    <message>
        <source>the deal of contract %1 is missing</source>
        <translation>la donne du contrat %1 manque</translation>
    </message>
    <message>
        <source>the history cannot be played again</source>
        <translation>l&apos;historique ne peut pas être rejoué</translation>
    </message>
</context>
<context>
    <name>ReplayMismatch</name>
    <message>
        <source>its opponents (%1) cannot be seated in the game</source>
        <translation>ses adversaires (%1) ne peuvent pas prendre place dans le jeu</translation>
    </message>
    <message>
        <source>the player chose a contract where the history has input %1 of another kind</source>
        <translation>le joueur a choisi une donne là où l&apos;historique a une entrée %1 d&apos;un autre type</translation>
    </message>
    <message>
        <source>contract %1 ends with the totals %2 in the replay, but with %3 in the history</source>
        <translation>la donne %1 se termine avec les totaux %2 quand on la rejoue, mais avec %3 dans l&apos;historique</translation>
    </message>
    <message>
        <source>the history does not say who its opponents were</source>
        <translation>l&apos;historique ne dit pas qui étaient ses adversaires</translation>
    </message>
    <message>
        <source>input %1 of the history cannot be played at that point</source>
        <translation>l&apos;entrée %1 de l&apos;historique ne peut pas être jouée à ce moment</translation>
    </message>
    <message>
        <source>a contract is refused after input %1 of the history</source>
        <translation>une donne est refusée après l&apos;entrée %1 de l&apos;historique</translation>
    </message>
    <message>
        <source>the replay ends in contract %1, but the history has %2 contracts finished</source>
        <translation>rejouée, la partie s&apos;arrête à la donne %1, mais l&apos;historique a %2 donnes terminées</translation>
    </message>
    <message>
        <source>the deal of contract %1 is not a whole deck of cards</source>
        <translation>la donne du contrat %1 n&apos;est pas un jeu complet</translation>
    </message>
</context>
<context>
    <name>TableAids</name>
    <message>
        <source>%1: 1 card</source>
        <translation>%1&#xa0;: 1 carte</translation>
    </message>
    <message>
        <source>%1: %2 cards</source>
        <translation>%1&#xa0;: %2 cartes</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Last trick: %1; won by %2.</source>
        <translation>Dernier pli&#xa0;: %1&#xa0;; remporté par %2.</translation>
    </message>
    <message>
        <source>Your turn. Playable: %1.</source>
        <translation>À vous de jouer. Jouables&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <translation>À %1 de jouer.</translation>
    </message>
    <message>
        <source>%1 wins the trick.</source>
        <translation>%1 remporte le pli.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Cards held: %1.</source>
        <translation>Cartes en main&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Notice: %1.</source>
        <translation>Annonce&#xa0;: %1.</translation>
    </message>
    <message>
        <source>You win the trick.</source>
        <translation>Vous remportez le pli.</translation>
    </message>
</context>
<context>
    <name>TableDescription</name>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Hearts row: %1.</source>
        <translation>Rangée de cœur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Spades row: %1.</source>
        <translation>Rangée de pique&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Diamonds row: %1.</source>
        <translation>Rangée de carreau&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Clubs row: %1.</source>
        <translation>Rangée de trèfle&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>rank of suit</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>You have the lead.</source>
        <translation>Vous avez la main.</translation>
    </message>
    <message>
        <source>%1 has the lead.</source>
        <translation>%1 a la main.</translation>
    </message>
    <message>
        <source>Your hand is empty.</source>
        <translation>Votre main est vide.</translation>
    </message>
    <message>
        <source>Your hand: %1.</source>
        <translation>Votre main&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a seat and its card in the trick</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>not played yet</source>
        <translation>pas encore jouée</translation>
    </message>
    <message>
        <source>Trick: %1.</source>
        <translation>Pli&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a run of ranks in a row</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Card table, no match under way</source>
        <translation>Table de jeu, pas de partie en cours</translation>
    </message>
    <message>
        <source>No match under way.</source>
        <translation>Pas de partie en cours.</translation>
    </message>
    <message>
        <source>Card table, choosing a game</source>
        <translation>Table de jeu, choix d&apos;un jeu</translation>
    </message>
    <message>
        <source>No game chosen yet. %1</source>
        <translation>Pas encore de jeu choisi. %1</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>Framed card: %1.</source>
        <translation>Carte encadrée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Card table, %1</source>
        <translation>Table de jeu, %1</translation>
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
        <translation>Tout</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Dames</translation>
    </message>
    <message>
        <source>Heart King</source>
        <translation>Roi de cœur</translation>
    </message>
    <message>
        <source>Club 10</source>
        <translation>Dix de trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Carreaux</translation>
    </message>
    <message>
        <source>%1 passed</source>
        <translation>%1 passe</translation>
    </message>
    <message>
        <source>You passed</source>
        <translation>Vous passez</translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <translation>%1 perd son tour</translation>
    </message>
    <message>
        <source>You skipped</source>
        <translation>Vous perdez votre tour</translation>
    </message>
    <message>
        <source>%1 finished the game</source>
        <translation>%1 a tout posé</translation>
    </message>
    <message>
        <source>You finished the game</source>
        <translation>Vous avez tout posé</translation>
    </message>
    <message>
        <source>Illegal move !!!</source>
        <translation>Coup interdit&#xa0;!!!</translation>
    </message>
    <message>
        <source>Game Over !!!</source>
        <translation>Partie terminée&#xa0;!!!</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the player&apos;s seat under its default name</comment>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Current Game: %1</source>
        <translation>Jeu en cours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hand: %1</source>
        <translation>Pli&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TfrmMavo</name>
    <message>
        <source>Trick Pause</source>
        <translation>Pause après le pli</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Continue Last Match</source>
        <translation>Reprendre la dernière partie</translation>
    </message>
    <message>
        <source>An unfinished match can be continued: Game &gt; Continue Last Match (%1).</source>
        <translation>Une partie inachevée peut être reprise&#xa0;: Jeu &gt; Reprendre la dernière partie (%1).</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Scale Table to Window</source>
        <translation>Adapter la table à la fenêtre</translation>
    </message>
    <message>
        <source>Animate Cards</source>
        <translation>Animer les cartes</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>À propos..</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Entrez votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Mavo %1
A card game of eight contracts, written in C++ with Qt.</source>
        <translation>Mavo %1
Un jeu de cartes en huit contrats, écrit en C++ avec Qt.</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%L1 secondes</translation>
    </message>
    <message>
        <source>Table Aids</source>
        <translation>Aides de jeu</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Last Trick</source>
        <translation>Dernier pli</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Follow suit: %1</source>
        <translation>Fournir à la couleur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The %1 row starts with its jack</source>
        <translation>La rangée de %1 commence par son valet</translation>
    </message>
    <message>
        <source>Not next to the %1 row</source>
        <translation>Ne se pose pas à côté de la rangée de %1</translation>
    </message>
    <message>
        <source>Trick to %1: %2 points</source>
        <translation>Pli pour %1&#xa0;: %2 points</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 wins the match with %2 points.</source>
        <translation>%1 gagne la partie avec %2 points.</translation>
    </message>
    <message>
        <source>%1 share the win with %2 points.</source>
        <translation>%1 se partagent la victoire avec %2 points.</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Feuille de marque</translation>
    </message>
    <message>
        <source>This match cannot be continued: it is no longer unfinished.</source>
        <translation>Cette partie ne peut pas être reprise&#xa0;: elle n&apos;est plus en cours.</translation>
    </message>
    <message>
        <source>This match cannot be continued: %1.
It stays in the history, marked as not continuable.</source>
        <translation>Cette partie ne peut pas être reprise&#xa0;: %1.
Elle reste dans l&apos;historique, marquée comme impossible à reprendre.</translation>
    </message>
    <message>
        <source>This match cannot be continued: %1.</source>
        <translation>Cette partie ne peut pas être reprise&#xa0;: %1.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>The result could not be recorded.</source>
        <translation>Le résultat n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Taken back: your %1</source>
        <translation>Repris&#xa0;: votre %1</translation>
    </message>
    <message>
        <source>Taken back: your choice of %1</source>
        <translation>Repris&#xa0;: votre choix de %1</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classiques</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Occasionnels</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forts</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experts</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Adversaires</translation>
    </message>
    <message>
        <source>Host a Table…</source>
        <translation>Ouvrir une table…</translation>
    </message>
    <message>
        <source>Join a Table…</source>
        <translation>Rejoindre une table…</translation>
    </message>
    <message>
        <source>You win the match with %1 points.</source>
        <translation>Vous gagnez la partie avec %1 points.</translation>
    </message>
</context>
<context>
    <name>WatchWords</name>
    <message>
        <source>seat %1</source>
        <translation>place %1</translation>
    </message>
    <message>
        <source>%1 plays the %2</source>
        <translation>%1 joue %2</translation>
    </message>
    <message>
        <source>%1 plays card number %2</source>
        <translation>%1 joue la carte numéro %2</translation>
    </message>
    <message>
        <source>%1 chooses %2</source>
        <translation>%1 choisit %2</translation>
    </message>
    <message>
        <source>%1 chooses contract number %2</source>
        <translation>%1 choisit le contrat numéro %2</translation>
    </message>
    <message>
        <source>a change of %1&apos;s player</source>
        <translation>un changement du joueur de %1</translation>
    </message>
    <message>
        <source>%1 chooses %2.</source>
        <translation>%1 choisit %2.</translation>
    </message>
    <message>
        <source>%1 lays the %2.</source>
        <translation>%1 pose %2.</translation>
    </message>
    <message>
        <source>%1 plays the %2.</source>
        <translation>%1 joue %2.</translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <translation>%1 passe.</translation>
    </message>
    <message>
        <source>%1 loses the turn to a seven.</source>
        <translation>%1 passe son tour à cause d&apos;un sept.</translation>
    </message>
    <message>
        <source>Contract %1 is over.</source>
        <translation>Le contrat %1 est terminé.</translation>
    </message>
    <message>
        <source>%1 wins the trick: %2 points.</source>
        <translation>%1 remporte le pli&#xa0;: %2 points.</translation>
    </message>
    <message>
        <source>%1 has laid every card.</source>
        <translation>%1 a posé toutes ses cartes.</translation>
    </message>
    <message>
        <source>The match is over.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>Contract %1 of %2: %3, chosen by %4.</source>
        <translation>Contrat %1 sur %2&#xa0;: %3, choisi par %4.</translation>
    </message>
    <message>
        <source>Turn: none.</source>
        <translation>Au tour de&#xa0;: personne.</translation>
    </message>
    <message>
        <source>%1 chooses the next contract.</source>
        <translation>%1 choisit le contrat suivant.</translation>
    </message>
    <message>
        <source>Turn: %1.</source>
        <translation>Au tour de&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No tricks in this contract.</source>
        <translation>Pas de plis dans ce contrat.</translation>
    </message>
    <message>
        <source>%1 wins this trick: %2 points.</source>
        <translation>%1 remporte ce pli&#xa0;: %2 points.</translation>
    </message>
    <message>
        <source>Last trick won by %1.</source>
        <translation>Dernier pli remporté par %1.</translation>
    </message>
    <message>
        <source>No trick won yet in this contract.</source>
        <translation>Aucun pli remporté dans ce contrat.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a seat&apos;s name and its total</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Totals: %1.</source>
        <translation>Totaux&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This match was stored before every seat&apos;s moves were kept. Played again from its seed it no longer agrees with the history (%1), so only its score sheet is shown.</source>
        <translation>Cette partie a été enregistrée avant que les coups de chaque place soient conservés. Rejouée à partir de sa graine, elle ne concorde plus avec l&apos;historique (%1)&#xa0;; seule sa feuille de score est donc affichée.</translation>
    </message>
    <message>
        <source>Move %1 of the history (%2) does not fit: %3. The match is shown up to the move before it.</source>
        <translation>Le coup %1 de l&apos;historique (%2) ne convient pas&#xa0;: %3. La partie est affichée jusqu&apos;au coup précédent.</translation>
    </message>
    <message>
        <source>The history does not agree with the game here: %1. The match is shown up to this point.</source>
        <translation>L&apos;historique ne concorde pas avec le jeu ici&#xa0;: %1. La partie est affichée jusqu&apos;à ce point.</translation>
    </message>
    <message>
        <source>You play card number %1</source>
        <translation>Vous jouez la carte numéro %1</translation>
    </message>
    <message>
        <source>You play the %1</source>
        <translation>Vous jouez %1</translation>
    </message>
    <message>
        <source>You choose contract number %1</source>
        <translation>Vous choisissez le contrat numéro %1</translation>
    </message>
    <message>
        <source>You choose %1</source>
        <translation>Vous choisissez %1</translation>
    </message>
    <message>
        <source>You choose %1.</source>
        <translation>Vous choisissez %1.</translation>
    </message>
    <message>
        <source>You lay the %1.</source>
        <translation>Vous posez %1.</translation>
    </message>
    <message>
        <source>You play the %1.</source>
        <translation>Vous jouez %1.</translation>
    </message>
    <message>
        <source>You pass.</source>
        <translation>Vous passez.</translation>
    </message>
    <message>
        <source>You lose the turn to a seven.</source>
        <translation>Vous passez votre tour à cause d&apos;un sept.</translation>
    </message>
    <message>
        <source>You win the trick: %1 points.</source>
        <translation>Vous remportez le pli&#xa0;: %1 points.</translation>
    </message>
    <message>
        <source>You have laid every card.</source>
        <translation>Vous avez posé toutes vos cartes.</translation>
    </message>
    <message>
        <source>You choose the next contract.</source>
        <translation>Vous choisissez le contrat suivant.</translation>
    </message>
    <message>
        <source>You win this trick: %1 points.</source>
        <translation>Vous remportez ce pli&#xa0;: %1 points.</translation>
    </message>
</context>
<context>
    <name>WindowBoxes</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>mavo</name>
    <message>
        <source>the history could not be written to standard output: %1</source>
        <translation>l&apos;historique n&apos;a pas pu être écrit sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>there is no history at %1 yet</source>
        <translation>il n&apos;y a pas encore d&apos;historique dans %1</translation>
    </message>
    <message>
        <source>the history could not be exported to %1: %2</source>
        <translation>l&apos;historique n&apos;a pas pu être exporté vers %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>mavo::FriendConnection</name>
    <message>
        <source>The connection to the host has ended.</source>
        <translation>La connexion avec l&apos;hôte est terminée.</translation>
    </message>
    <message>
        <source>The host cannot be reached: %1</source>
        <translation>L&apos;hôte est injoignable&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>mavo::FriendTableWindow</name>
    <message>
        <source>Remote Table</source>
        <translation>Table à distance</translation>
    </message>
    <message>
        <source>Remote table</source>
        <translation>Table à distance</translation>
    </message>
    <message>
        <source>Joining the table…</source>
        <translation>Arrivée à la table…</translation>
    </message>
    <message>
        <source>You have joined the table. The match starts when the host starts it.</source>
        <translation>Vous êtes à la table. La partie commence quand l&apos;hôte la lance.</translation>
    </message>
    <message>
        <source>The host refused: %1</source>
        <translation>L&apos;hôte refuse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your turn: play a card.</source>
        <translation>À vous&#xa0;: jouez une carte.</translation>
    </message>
    <message>
        <source>That card cannot be played now.</source>
        <translation>Cette carte ne peut pas être jouée maintenant.</translation>
    </message>
    <message>
        <source>Host</source>
        <comment>the seat of the table&apos;s host</comment>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Friend</source>
        <comment>a friend&apos;s seat under the default name</comment>
        <translation>Ami</translation>
    </message>
    <message>
        <source>Score &amp;Sheet</source>
        <translation>&amp;Feuille de marque</translation>
    </message>
    <message>
        <source>The table waits for %1 to come back.</source>
        <translation>La table attend le retour de %1.</translation>
    </message>
    <message>
        <source>A computer player plays for %1 until they come back.</source>
        <translation>Un joueur ordinateur joue pour %1 jusqu’à son retour.</translation>
    </message>
    <message>
        <source>The host has closed the table; the match is over.</source>
        <translation>L’hôte a fermé la table ; la partie est terminée.</translation>
    </message>
    <message>
        <source>The last match is over; the table closes.</source>
        <translation>La dernière partie est terminée ; la table ferme.</translation>
    </message>
    <message>
        <source>The table has stopped; the match is over.</source>
        <translation>La table s’est arrêtée ; la partie est terminée.</translation>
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
        <translation>Classiques</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forts</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mixtes</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Inachevée</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonnée</translation>
    </message>
    <message>
        <source>Cannot continue</source>
        <translation>Impossible à reprendre</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Adversaires</translation>
    </message>
    <message>
        <source>Contracts</source>
        <translation>Donnes</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>L&apos;historique n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The match of %1</source>
        <translation>La partie du %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>L&apos;historique n&apos;a pas pu être exporté vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Feuille de marque</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>%1 (Undo)</source>
        <translation>%1 (Annuler)</translation>
    </message>
    <message>
        <source>Undo was used once in this match.</source>
        <translation>«&#xa0;Annuler&#xa0;» a été utilisé une fois dans cette partie.</translation>
    </message>
    <message>
        <source>Undo was used %1 times in this match.</source>
        <translation>«&#xa0;Annuler&#xa0;» a été utilisé %1&#xa0;fois dans cette partie.</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Occasionnels</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experts</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>Friends</source>
        <comment>the other seats of a match at a remote table</comment>
        <translation>Amis</translation>
    </message>
</context>
<context>
    <name>mavo::HostTableDialog</name>
    <message>
        <source>&amp;Open the Table</source>
        <translation>&amp;Ouvrir la table</translation>
    </message>
    <message>
        <source>&amp;Start the Match</source>
        <translation>&amp;Commencer la partie</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Ouvrir une table</translation>
    </message>
    <message>
        <source>every interface</source>
        <translation>toutes les interfaces</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IP address.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse IP.</translation>
    </message>
    <message>
        <source>The table cannot be opened: %1</source>
        <translation>La table ne peut pas être ouverte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Join code: %1 (port %2)</source>
        <translation>Code pour rejoindre&#xa0;: %1 (port %2)</translation>
    </message>
    <message>
        <source>(free: a computer player takes it)</source>
        <translation>(libre&#xa0;: un joueur ordinateur la prend)</translation>
    </message>
</context>
<context>
    <name>mavo::JoinTableDialog</name>
    <message>
        <source>Join a Table</source>
        <translation>Rejoindre une table</translation>
    </message>
    <message>
        <source>&amp;Host&apos;s address:</source>
        <translation>Adresse de l&apos;&amp;hôte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Code&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>&amp;Votre nom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>mavo::ScoreSheetWindow</name>
    <message>
        <source>Score Sheet</source>
        <translation>Feuille de marque</translation>
    </message>
    <message>
        <source>Contracts</source>
        <translation>Donnes</translation>
    </message>
    <message>
        <source>Running totals</source>
        <translation>Totaux cumulés</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Running totals chart</source>
        <translation>Graphique des totaux cumulés</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Chooser</source>
        <translation>Choisi par</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>Total de %1</translation>
    </message>
    <message>
        <source>No contract has been played yet.</source>
        <translation>Aucune donne n&apos;a encore été jouée.</translation>
    </message>
    <message>
        <source>All %1 contracts played.</source>
        <translation>Les %1 donnes ont été jouées.</translation>
    </message>
    <message>
        <source>%1 of %2 contracts played, %3 to go.</source>
        <translation>%1 donnes jouées sur %2, encore %3.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Running totals after contract %1 of %2: %3.</source>
        <translation>Totaux cumulés après la donne %1 sur %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Undo was used once in this match.</source>
        <translation>«&#xa0;Annuler&#xa0;» a été utilisé une fois dans cette partie.</translation>
    </message>
    <message>
        <source>Undo was used %1 times in this match.</source>
        <translation>«&#xa0;Annuler&#xa0;» a été utilisé %1&#xa0;fois dans cette partie.</translation>
    </message>
</context>
<context>
    <name>mavo::StatisticsView</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Matches played:</source>
        <translation>Parties jouées&#xa0;:</translation>
    </message>
    <message>
        <source>Matches finished:</source>
        <translation>Parties terminées&#xa0;:</translation>
    </message>
    <message>
        <source>Matches won:</source>
        <translation>Parties gagnées&#xa0;:</translation>
    </message>
    <message>
        <source>Mean total:</source>
        <translation>Total moyen&#xa0;:</translation>
    </message>
    <message>
        <source>Best total:</source>
        <translation>Meilleur total&#xa0;:</translation>
    </message>
    <message>
        <source>Worst total:</source>
        <translation>Pire total&#xa0;:</translation>
    </message>
    <message>
        <source>Wins by opponents</source>
        <translation>Victoires selon les adversaires</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Adversaires</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taux de victoire</translation>
    </message>
    <message>
        <source>Mean points per contract</source>
        <translation>Points moyens par jeu</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Joueurs de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Mean points per contract chart</source>
        <translation>Graphique des points moyens par jeu</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Totaux au fil du temps</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Totals over time chart</source>
        <translation>Graphique des totaux au fil du temps</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>L&apos;historique n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucun pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 not played yet</source>
        <translation>%1 pas encore joué</translation>
    </message>
    <message>
        <source>%1: player %2, computer seats %3</source>
        <translation>%1&#xa0;: joueur %2, ordinateur %3</translation>
    </message>
    <message>
        <source>Mean points per contract. %1.</source>
        <translation>Points moyens par jeu. %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>Totals over time: no match finished yet.</source>
        <translation>Totaux au fil du temps&#xa0;: aucune partie terminée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Totals over time: %1 finished matches from %2 to %3, the last total %4.</source>
        <translation>Totaux au fil du temps&#xa0;: %1 parties terminées du %2 au %3, dernier total %4.</translation>
    </message>
    <message>
        <source>No match has been finished yet: the charts start with the first finished match.</source>
        <translation>Aucune partie terminée pour l’instant&#xa0;: les graphiques commencent avec la première partie terminée.</translation>
    </message>
    <message>
        <source>Leave out matches with Undo</source>
        <translation>Exclure les parties avec «&#xa0;Annuler&#xa0;»</translation>
    </message>
    <message>
        <source>Expected points lost per decision in analysed matches</source>
        <translation>Points espérés perdus par décision dans les parties analysées</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Décisions</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
</context>
<context>
    <name>mavo::TfrmGameChooser</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Choose a game</source>
        <translation>Choisir un jeu</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Select a game !!!</source>
        <translation>Choisissez un jeu&#xa0;!!!</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Joueur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>none chosen</source>
        <translation>aucun choisi</translation>
    </message>
    <message>
        <source>The first three to play out their cards earn %1, %2 and %3.</source>
        <translation>Les trois premiers à avoir joué toutes leurs cartes gagnent %1, %2 et %3.</translation>
    </message>
    <message>
        <source>%1 a trick</source>
        <translation>%1 par pli</translation>
    </message>
    <message>
        <source>%1 a queen</source>
        <translation>%1 par dame</translation>
    </message>
    <message>
        <source>%1 for the king of hearts</source>
        <translation>%1 pour le roi de cœur</translation>
    </message>
    <message>
        <source>%1 for the ten of clubs</source>
        <translation>%1 pour le dix de trèfle</translation>
    </message>
    <message>
        <source>%1 a diamond</source>
        <translation>%1 par carreau</translation>
    </message>
    <message>
        <source>Pays %1.</source>
        <translation>Rapporte %1.</translation>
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
        <translation>Scores</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a seat&apos;s name and points</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>mavo::TfrmRecords</name>
    <message>
        <source>Top</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Top ten</source>
        <translation>Les dix meilleurs</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>Nouvelle partie</translation>
    </message>
</context>
<context>
    <name>mavo::WatchWindow</name>
    <message>
        <source>Watch</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>This match is no longer in the history.</source>
        <translation>Cette partie n&apos;est plus dans l&apos;historique.</translation>
    </message>
    <message>
        <source>The history could not be read: %1</source>
        <translation>L&apos;historique n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Watched table</source>
        <translation>Table revue</translation>
    </message>
    <message>
        <source>Steps of the match</source>
        <translation>Étapes de la partie</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Nothing of this match has been played yet.</source>
        <translation>Rien de cette partie n&apos;a encore été joué.</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Étape %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>%v of %m decisions</source>
        <translation>%v décisions sur %m</translation>
    </message>
    <message>
        <source>Costly decisions</source>
        <translation>Décisions coûteuses</translation>
    </message>
    <message>
        <source>The analysis stopped: %1.</source>
        <translation>L&apos;analyse s&apos;est arrêtée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The analysis could not be kept in the history: %1</source>
        <translation>L&apos;analyse n&apos;a pas pu être conservée dans l&apos;historique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stop Analysis</source>
        <translation>Arrêter l&apos;analyse</translation>
    </message>
</context>
</TS>
