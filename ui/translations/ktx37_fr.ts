<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About </source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KTX37 Pager Programmer</source>
        <translation>Programmation de récepteurs KTX37</translation>
    </message>
</context>
<context>
    <name>CalcDialog</name>
    <message>
        <source>Please input 1st Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>Saisir le 1er RIC (7 chiffres, de 8 à 2097151)</translation>
    </message>
    <message>
        <source>Caculate Auto Increase %1</source>
        <translation>Calcul de l&apos;incrément de %1</translation>
    </message>
    <message>
        <source>1st Decimal Address</source>
        <translation>1er RIC (décimal)</translation>
    </message>
    <message>
        <source>Increase No.</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Result Address</source>
        <translation>RIC obtenu</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Tone 1</source>
        <translation>Son 1</translation>
    </message>
    <message>
        <source>Tone 2</source>
        <translation>Son 2</translation>
    </message>
    <message>
        <source>Tone 3</source>
        <translation>Son 3</translation>
    </message>
    <message>
        <source>Tone 4</source>
        <translation>Son 4</translation>
    </message>
    <message>
        <source>Tone 5</source>
        <translation>Son 5</translation>
    </message>
    <message>
        <source>Tone 6</source>
        <translation>Son 6</translation>
    </message>
    <message>
        <source>Tone 7</source>
        <translation>Son 7</translation>
    </message>
    <message>
        <source>Tone 8</source>
        <translation>Son 8</translation>
    </message>
    <message>
        <source>Music 1</source>
        <translation>Air 1</translation>
    </message>
    <message>
        <source>Music 2</source>
        <translation>Air 2</translation>
    </message>
    <message>
        <source>Music 3</source>
        <translation>Air 3</translation>
    </message>
    <message>
        <source>Music 4</source>
        <translation>Air 4</translation>
    </message>
    <message>
        <source>Music 5</source>
        <translation>Air 5</translation>
    </message>
    <message>
        <source>Music 6</source>
        <translation>Air 6</translation>
    </message>
    <message>
        <source>Music 7</source>
        <translation>Air 7</translation>
    </message>
    <message>
        <source>Music 8</source>
        <translation>Air 8</translation>
    </message>
    <message>
        <source>Music 9</source>
        <translation>Air 9</translation>
    </message>
    <message>
        <source>Music 10</source>
        <translation>Air 10</translation>
    </message>
    <message>
        <source>Music 11</source>
        <translation>Air 11</translation>
    </message>
    <message>
        <source>Music 12</source>
        <translation>Air 12</translation>
    </message>
    <message>
        <source>Music 13</source>
        <translation>Air 13</translation>
    </message>
    <message>
        <source>Music 14</source>
        <translation>Air 14</translation>
    </message>
    <message>
        <source>Music 15</source>
        <translation>Air 15</translation>
    </message>
    <message>
        <source>Music 16</source>
        <translation>Air 16</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Batlow</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>929-932MHz</source>
        <translation>929-932 MHz</translation>
    </message>
    <message>
        <source>400-499MHz</source>
        <translation>400-499 MHz</translation>
    </message>
    <message>
        <source>278-286MHz</source>
        <translation>278-286 MHz</translation>
    </message>
    <message>
        <source>137-175MHz</source>
        <translation>137-175 MHz</translation>
    </message>
    <message>
        <source>130-180MHz(GP)</source>
        <translation>130-180 MHz(GP)</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Range Of Frequency</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>MUTL:</source>
        <translation>MUTL:</translation>
    </message>
    <message>
        <source>Frequency Of Pager</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal&#xa0;:</translation>
    </message>
    <message>
        <source>PLL-R(BASE):</source>
        <translation>PLL-R(BASE):</translation>
    </message>
    <message>
        <source>PLL-N(RFHX):</source>
        <translation>PLL-N(RFHX):</translation>
    </message>
    <message>
        <source>INCD:</source>
        <translation>INCD:</translation>
    </message>
    <message>
        <source>POCSAG Signal Baud Rate</source>
        <translation>Débit POCSAG</translation>
    </message>
    <message>
        <source>1st Decimal Address</source>
        <translation>1er RIC (décimal)</translation>
    </message>
    <message>
        <source>1st Capcode Enable</source>
        <translation>1er RIC actif</translation>
    </message>
    <message>
        <source>2nd Decimal Address</source>
        <translation>2e RIC (décimal)</translation>
    </message>
    <message>
        <source>2nd Capcode Enable</source>
        <translation>2e RIC actif</translation>
    </message>
    <message>
        <source>3rd Decimal Address</source>
        <translation>3e RIC (décimal)</translation>
    </message>
    <message>
        <source>3rd Capcode Enable</source>
        <translation>3e RIC actif</translation>
    </message>
    <message>
        <source>4th Decimal Address</source>
        <translation>4e RIC (décimal)</translation>
    </message>
    <message>
        <source>4th Capcode Enable</source>
        <translation>4e RIC actif</translation>
    </message>
    <message>
        <source>Air Command For Power OFF</source>
        <translation>Extinction à distance</translation>
    </message>
    <message>
        <source>Low Battery Alter Gap</source>
        <translation>Alerte pile faible</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Hors réseau</translation>
    </message>
    <message>
        <source>Sequential Lock Gap</source>
        <translation>Anti-répétition</translation>
    </message>
    <message>
        <source>Pager Signal Polarity</source>
        <translation>Polarité du signal</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <translation>Vibreur</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bip</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Music Type</source>
        <translation>Mélodie</translation>
    </message>
    <message>
        <source>Music Time</source>
        <translation>Durée son</translation>
    </message>
    <message>
        <source>Flash Length</source>
        <translation>Durée flash</translation>
    </message>
    <message>
        <source>Vibrate Then Beep</source>
        <translation>Vibreur puis bip</translation>
    </message>
    <message>
        <source>Tone Of Fun. Bit</source>
        <translation>Son bit fonction</translation>
    </message>
    <message>
        <source>Power On:</source>
        <translation>Allumage&#xa0;:</translation>
    </message>
    <message>
        <source>Out Of Range</source>
        <translation>Hors réseau</translation>
    </message>
    <message>
        <source>Capcode #1:</source>
        <translation>RIC 1&#xa0;:</translation>
    </message>
    <message>
        <source>Capcode #2:</source>
        <translation>RIC 2&#xa0;:</translation>
    </message>
    <message>
        <source>Capcode #3:</source>
        <translation>RIC 3&#xa0;:</translation>
    </message>
    <message>
        <source>Capcode #4:</source>
        <translation>RIC 4&#xa0;:</translation>
    </message>
    <message>
        <source>Battery  Low:</source>
        <translation>Pile faible&#xa0;:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>60 sec</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>120 sec</source>
        <translation>120 s</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>240 sec</source>
        <translation>240 s</translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation>2400 Bd</translation>
    </message>
    <message>
        <source> 512 bps</source>
        <translation> 512 Bd</translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation>1200 Bd</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inversée</translation>
    </message>
    <message>
        <source>%1KHz</source>
        <translation>%1kHz</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Capcode(Address)</source>
        <translation>RIC (adresse)</translation>
    </message>
    <message>
        <source>Please input 1st Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>Saisir le 1er RIC (7 chiffres, de 8 à 2097151)</translation>
    </message>
    <message>
        <source>Please input 2nd Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>Saisir le 2e RIC (7 chiffres, de 8 à 2097151)</translation>
    </message>
    <message>
        <source>Please input 3rd Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>Saisir le 3e RIC (7 chiffres, de 8 à 2097151)</translation>
    </message>
    <message>
        <source>Please input 4th Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>Saisir le 4e RIC (7 chiffres, de 8 à 2097151)</translation>
    </message>
    <message>
        <source>Enable or disable the 1st Capcode( address )</source>
        <translation>Activer ou désactiver le 1er RIC</translation>
    </message>
    <message>
        <source>Enable or disable the 2nd Capcode( address )</source>
        <translation>Activer ou désactiver le 2e RIC</translation>
    </message>
    <message>
        <source>Enable or disable the 3rd Capcode( address )</source>
        <translation>Activer ou désactiver le 3e RIC</translation>
    </message>
    <message>
        <source>Enable or disable the 4th Capcode( address )</source>
        <translation>Activer ou désactiver le 4e RIC</translation>
    </message>
    <message>
        <source>Calculate...</source>
        <translation>Calculer...</translation>
    </message>
    <message>
        <source>From 1st Capcode</source>
        <translation>Depuis le 1er RIC</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>When out of range for the time selected,the Out-of-Range indicator displays on the pager LCD and an alert is generated</source>
        <translation>Hors réseau pendant la durée choisie, le récepteur affiche le symbole «&#xa0;hors réseau&#xa0;» et déclenche une alerte</translation>
    </message>
    <message>
        <source>The pager ignores duplicate transmissions that occur within the selected time period</source>
        <translation>Le récepteur ignore les répétitions d&apos;un même message pendant la durée choisie</translation>
    </message>
    <message>
        <source>The pager emits an alert when it enters a low-battery contion for the selected time</source>
        <translation>Le récepteur émet une alerte lorsque la pile est faible pendant la durée choisie</translation>
    </message>
    <message>
        <source>Enable to use air command to disable to receive message</source>
        <translation>Le récepteur peut être éteint par une commande radio et ne reçoit alors plus de messages</translation>
    </message>
    <message>
        <source>Auto Increase After Write</source>
        <translation>Incrément automatique après écriture</translation>
    </message>
    <message>
        <source>1st Capcode Auto Increase</source>
        <translation>1er RIC automatique</translation>
    </message>
    <message>
        <source>1st capcode always increments by one after writed</source>
        <translation>Le 1er RIC augmente du pas choisi après chaque écriture</translation>
    </message>
    <message>
        <source>2rd Capcode Auto Increase</source>
        <translation>2e RIC automatique</translation>
    </message>
    <message>
        <source>2nd capcode always increments by one after writed</source>
        <translation>Le 2e RIC augmente de un après chaque écriture</translation>
    </message>
    <message>
        <source>1.25KHz</source>
        <translation>1,25kHz</translation>
    </message>
    <message>
        <source>6.25KHz</source>
        <translation>6,25kHz</translation>
    </message>
    <message>
        <source>5KHz</source>
        <translation>5kHz</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Quillmarsh KTX37 Pager Programmer V%1</source>
        <translation>Quillmarsh KTX37 Programmation de récepteurs V%1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Keep A Copy Before Write</source>
        <translation>Garder une copie avant l&apos;écriture</translation>
    </message>
    <message>
        <source>Programming Record...</source>
        <translation>Journal de programmation...</translation>
    </message>
    <message>
        <source>Program A List...</source>
        <translation>Programmer une liste...</translation>
    </message>
    <message>
        <source>Code and Features</source>
        <translation>RIC et fonctions</translation>
    </message>
    <message>
        <source>Music and Tone</source>
        <translation>Signaux et sons</translation>
    </message>
    <message>
        <source>Modify Mode</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Write Mode</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Please insert a number between 000 to 63 or 999 for continue.</source>
        <translation>Saisir un nombre de 00 à 63, ou 999 pour continu.</translation>
    </message>
    <message>
        <source>Please insert a number between 000 to 127 or 999 for continue.</source>
        <translation>Saisir un nombre de 000 à 127, ou 999 pour continu.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Power On &amp;&amp; Out Of Range Alert</source>
        <translation>Alerte allumage &amp;&amp; hors réseau</translation>
    </message>
    <message>
        <source>Capcode &amp;&amp; Battery Low Alert</source>
        <translation>Alerte RIC &amp;&amp; pile faible</translation>
    </message>
    <message>
        <source>Flash Length:</source>
        <translation>Durée flash&#xa0;:</translation>
    </message>
    <message>
        <source>Alert and Battery Low</source>
        <translation>Alerte et pile faible</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Fichiers de table (*.tbl)</translation>
    </message>
    <message>
        <source>The frequency in units of 10 Hz: 15300000 is 153 MHz</source>
        <translation>La fréquence en unités de 10 Hz&#xa0;: 15300000 correspond à 153 MHz</translation>
    </message>
    <message>
        <source>Works out the 1st capcode a number of automatic increases ahead</source>
        <translation>Calcule le 1er RIC après un nombre d&apos;incréments automatiques</translation>
    </message>
    <message>
        <source>The 2nd capcode follows the 1st: 1000000 more or less, plus 8</source>
        <translation>Le 2e RIC suit le 1er&#xa0;: 1000000 de plus ou de moins, plus 8</translation>
    </message>
    <message>
        <source>Step of the 1st capcode</source>
        <translation>Pas du 1er RIC</translation>
    </message>
    <message>
        <source>1 or 8: 8 keeps every pager in the same frame</source>
        <translation>1 ou 8&#xa0;: 8 garde tous les récepteurs dans la même trame</translation>
    </message>
    <message>
        <source>Channel spacing</source>
        <translation>Espacement des canaux</translation>
    </message>
    <message>
        <source>Auto Increase</source>
        <translation>Incrément automatique</translation>
    </message>
    <message>
        <source>Shows the page %1</source>
        <translation>Affiche la page «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Pager settings</source>
        <translation>Réglages du récepteur</translation>
    </message>
    <message>
        <source>Mode now: %1</source>
        <translation>Mode actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Capcode 1st</source>
        <translation>1er RIC</translation>
    </message>
    <message>
        <source>Capcode 2nd</source>
        <translation>2e RIC</translation>
    </message>
    <message>
        <source>Capcode 3rd</source>
        <translation>3e RIC</translation>
    </message>
    <message>
        <source>Capcode 4th</source>
        <translation>4e RIC</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Pager Program</source>
        <translation>Programmation du récepteur</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>JobWindow</name>
    <message>
        <source>failed: %1</source>
        <translation>échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fait</translation>
    </message>
    <message>
        <source>under way</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>to do</source>
        <translation>à faire</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Capcode 1</source>
        <translation>RIC 1</translation>
    </message>
    <message>
        <source>Capcode 2</source>
        <translation>RIC 2</translation>
    </message>
    <message>
        <source>Capcode 3</source>
        <translation>RIC 3</translation>
    </message>
    <message>
        <source>Capcode 4</source>
        <translation>RIC 4</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Program A List</source>
        <translation>Programmer une liste</translation>
    </message>
    <message>
        <source>New From &amp;List...</source>
        <translation>Nouvelle depuis une &amp;liste...</translation>
    </message>
    <message>
        <source>New From &amp;Plan...</source>
        <translation>Nouvelle depuis un &amp;plan...</translation>
    </message>
    <message>
        <source>&amp;Open Job...</source>
        <translation>&amp;Ouvrir une commande...</translation>
    </message>
    <message>
        <source>Program &amp;Next</source>
        <translation>Programmer le &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Job %1 — %2</source>
        <translation>Commande %1 — %2</translation>
    </message>
    <message>
        <source>No job open: make one from a list or a plan, or open one.</source>
        <translation>Aucune commande ouverte&#xa0;: en créer une depuis une liste ou un plan, ou en ouvrir une.</translation>
    </message>
    <message>
        <source>Every pager of this job is done.</source>
        <translation>Tous les récepteurs de cette commande sont faits.</translation>
    </message>
    <message>
        <source>Next: row %1</source>
        <translation>Suivant&#xa0;: n° %1</translation>
    </message>
    <message>
        <source>Done %1   Failed %2   To do %3</source>
        <translation>Faits %1   Échecs %2   À faire %3</translation>
    </message>
    <message>
        <source>PDF file beside the job</source>
        <translation>Fichier PDF à côté de la commande</translation>
    </message>
    <message>
        <source>Print &amp;labels</source>
        <translation>Imprimer les é&amp;tiquettes</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>Fo&amp;rmat&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Vers&#xa0;:</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAIL: %1</source>
        <translation>ÉCHEC&#xa0;: %1</translation>
    </message>
    <message>
        <source>Order lists (*.csv *.txt);;All files (*)</source>
        <translation>Listes de commande (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Jobs (*%1)</source>
        <translation>Commandes (*%1)</translation>
    </message>
    <message>
        <source>Problems of the order</source>
        <translation>Problèmes de la liste</translation>
    </message>
    <message>
        <source>Pagers of the job</source>
        <translation>Récepteurs de la commande</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Open From &amp;Shop...</source>
        <translation>Ouvrir depuis l&apos;atel&amp;ier...</translation>
    </message>
    <message>
        <source>Order %1 — shop %2</source>
        <translation>Ordre %1 — atelier %2</translation>
    </message>
    <message>
        <source>Done %1   Failed %2   Under way %3   To do %4</source>
        <translation>Faits %1   Échecs %2   En cours %3   À faire %4</translation>
    </message>
    <message>
        <source>Shop &amp;Address...</source>
        <translation>&amp;Adresse de l&apos;atelier...</translation>
    </message>
    <message>
        <source>Shop Address</source>
        <translation>Adresse de l&apos;atelier</translation>
    </message>
    <message>
        <source>The shop&apos;s &amp;database (libpq address):</source>
        <translation>&amp;Base de données de l&apos;atelier (adresse libpq)&#xa0;:</translation>
    </message>
    <message>
        <source>%1 — %2: done %3, failed %4, under way %5, to do %6</source>
        <translation>%1 — %2&#xa0;: faits %3, échecs %4, en cours %5, à faire %6</translation>
    </message>
    <message>
        <source>Open From Shop</source>
        <translation>Ouvrir depuis l&apos;atelier</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>Or&amp;dre&#xa0;:</translation>
    </message>
    <message>
        <source>No row is left to do here: %1 under way on other benches.</source>
        <translation>Plus aucune ligne à faire ici&#xa0;: %1 en cours sur d&apos;autres postes.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouverte</translation>
    </message>
    <message>
        <source>pulled</source>
        <translation>reprise dans un fichier</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>Delivery list: %1</source>
        <translation>Bon de livraison&#xa0;: %1</translation>
    </message>
    <message>
        <source>Done: %1    Failed: %2    To do: %3</source>
        <translation>Faits&#xa0;: %1    Échecs&#xa0;: %2    À faire&#xa0;: %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <comment>the date on a label</comment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Row %1 · %2</source>
        <translation>N° %1 · %2</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>This file is not exit!</source>
        <translation>Ce fichier n&apos;existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>This file is arealy exist ! <byte value="xd"/>
Are you sure overwrite this file?</source>
        <translation>Ce fichier existe déjà&#xa0;!<byte value="xd"/>
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The [%1] is not correct format, the file will discard !</source>
        <translation>[%1] n&apos;est pas un fichier de table valable&#xa0;; il est ignoré&#xa0;!</translation>
    </message>
    <message>
        <source>The Vibrate Then Beep will be disable ! Are you sure ?</source>
        <translation>«&#xa0;Vibreur puis bip&#xa0;» sera désactivé&#xa0;! Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The Music Type will change to Tone 1 ! Are you sure ?</source>
        <translation>La mélodie passera à «&#xa0;Son 1&#xa0;»&#xa0;! Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Check Target Board</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Reading Now.......</source>
        <translation>Lecture ......</translation>
    </message>
    <message>
        <source>Writing Now.......</source>
        <translation>Écriture ....</translation>
    </message>
    <message>
        <source>Verifying Now.....</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>The Board is not responding!</source>
        <translation>L&apos;appareil de programmation ne répond pas&#xa0;!</translation>
    </message>
    <message>
        <source>Read Error !</source>
        <translation>Erreur de lecture&#xa0;!</translation>
    </message>
    <message>
        <source>Write Error !</source>
        <translation>Erreur d&apos;écriture&#xa0;!</translation>
    </message>
    <message>
        <source>Verify Error!</source>
        <translation>Vérification échouée&#xa0;!</translation>
    </message>
    <message>
        <source>Verify Success!</source>
        <translation>Vérification réussie&#xa0;!</translation>
    </message>
    <message>
        <source>The line trace %1 cannot be written: %2. Going on without it.</source>
        <translation>La trace de ligne %1 ne peut pas être écrite&#xa0;: %2. On continue sans elle.</translation>
    </message>
    <message>
        <source>Modify Mode can not write! Please check!</source>
        <translation>Le mode «&#xa0;Modifier&#xa0;» n&apos;écrit pas&#xa0;! Choisissez «&#xa0;Écrire&#xa0;».</translation>
    </message>
    <message>
        <source> 1st capcode : </source>
        <translation> 1er RIC&#xa0;: </translation>
    </message>
    <message>
        <source> 2nd capcode : </source>
        <translation> 2e RIC&#xa0;: </translation>
    </message>
    <message>
        <source>Please insert a number between 00 to 63 or 999 to continue.</source>
        <translation>Saisissez un nombre de 00 à 63, ou 999 pour continu.</translation>
    </message>
    <message>
        <source>Please insert a number between 000 to 127 or 999 to continue.</source>
        <translation>Saisissez un nombre de 000 à 127, ou 999 pour continu.</translation>
    </message>
    <message>
        <source>Please insert a numeric!</source>
        <translation>Saisissez un nombre&#xa0;!</translation>
    </message>
    <message>
        <source>Please insert a number between 9 to 2097151</source>
        <translation>Saisissez un nombre de 9 à 2097151</translation>
    </message>
    <message>
        <source>Result Address must be a number between 9 to 2097151</source>
        <translation>Le RIC obtenu doit être compris entre 9 et 2097151</translation>
    </message>
    <message>
        <source>Capcode %1 &gt; 2097151 so can not be increase!</source>
        <translation>Le RIC %1 dépasserait 2097151 et n&apos;est pas augmenté&#xa0;!</translation>
    </message>
    <message>
        <source>The copy of the pager cannot be kept in %1: %2. Nothing was written.</source>
        <translation>La copie du récepteur ne peut pas être gardée dans %1&#xa0;: %2. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The programming record %1 cannot be written: %2. Programming goes on without it.</source>
        <translation>Le journal de programmation %1 ne peut pas être écrit&#xa0;: %2. La programmation continue sans lui.</translation>
    </message>
    <message>
        <source>Channel Spacing Error!</source>
        <translation>Fréquence hors de l&apos;espacement des canaux&#xa0;!</translation>
    </message>
    <message>
        <source>Frequency setting error(%1 &lt; = Frequency &lt; =%2 )</source>
        <translation>Fréquence hors plage (%1 &lt;= fréquence &lt;= %2)</translation>
    </message>
    <message>
        <source>Please insert a decimal numeric!</source>
        <translation>Saisissez un nombre décimal&#xa0;!</translation>
    </message>
    <message>
        <source>The programmer shows the language chosen when it is started again.</source>
        <translation>La langue choisie s&apos;affiche au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>No job was made: the order has problems (listed in the window).</source>
        <translation>Aucune commande créée&#xa0;: la liste a des problèmes (affichés dans la fenêtre).</translation>
    </message>
    <message>
        <source>The programming record shows these 1st capcodes as written to a pager before:
%1
Make the job with them anyway?</source>
        <translation>D&apos;après le journal de programmation, ces premiers RIC ont déjà été écrits dans un récepteur&#xa0;:
%1
Créer quand même la commande avec eux&#xa0;?</translation>
    </message>
    <message>
        <source>These capcodes share their address codeword with the idle codeword, so such a pager alerts on an idle channel:
%1
Make the job with them anyway?</source>
        <translation>Le mot de code d&apos;adresse de ces RIC est le mot de repos (idle)&#xa0;; un tel récepteur alerte sur un canal vide&#xa0;:
%1
Créer quand même la commande avec eux&#xa0;?</translation>
    </message>
    <message>
        <source>No job was made: %1</source>
        <translation>Aucune commande créée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Can not open [%1]: %2</source>
        <translation>Impossible d&apos;ouvrir [%1]&#xa0;: %2</translation>
    </message>
    <message>
        <source>Can not save [%1]: %2</source>
        <translation>Impossible d&apos;enregistrer [%1]&#xa0;: %2</translation>
    </message>
    <message>
        <source>No pager was programmed: %1</source>
        <translation>Aucun récepteur programmé&#xa0;: %1</translation>
    </message>
    <message>
        <source>in use by %1 on %2 since %3</source>
        <translation>utilisée par %1 sur %2 depuis %3</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>utilisée par un autre programme</translation>
    </message>
    <message>
        <source>The job %1 is %2; it can only be read.</source>
        <translation>La commande %1 est %2&#xa0;; elle ne peut qu&apos;être lue.</translation>
    </message>
    <message>
        <source>The job %1 cannot be locked (%2).</source>
        <translation>La commande %1 ne peut pas être verrouillée (%2).</translation>
    </message>
    <message>
        <source>The job %1 cannot be locked (%2: %3).</source>
        <translation>La commande %1 ne peut pas être verrouillée (%2&#xa0;: %3).</translation>
    </message>
    <message>
        <source>The job %1 cannot be locked: its file has %2 names (hard links), and each save would leave the other names with an old copy of the job. Keep one name and remove the others.</source>
        <translation>La commande %1 ne peut pas être verrouillée&#xa0;: son fichier a %2 noms (liens physiques), et chaque enregistrement laisserait une ancienne copie de la commande sous les autres noms. Gardez un nom et supprimez les autres.</translation>
    </message>
    <message>
        <source>%1

Program it anyway?</source>
        <translation>%1

Le programmer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>This pager is set for %1; the order is for %2</source>
        <translation>Ce récepteur est fait pour %1&#xa0;; la liste est pour %2</translation>
    </message>
    <message>
        <source>This pager holds capcode %1, which the programming record shows as written to a pager on %2</source>
        <translation>Ce récepteur a le RIC %1, qui d&apos;après le journal de programmation a été écrit dans un récepteur le %2</translation>
    </message>
    <message>
        <source>This pager was programmed as row %1 at %2</source>
        <translation>Ce récepteur a été programmé comme n° %1 à %2</translation>
    </message>
    <message>
        <source>This pager was programmed as row %1 on %2 at %3</source>
        <translation>Ce récepteur a été programmé comme n° %1 le %2 à %3</translation>
    </message>
    <message>
        <source>This pager was programmed as %1</source>
        <translation>Ce récepteur a été programmé comme %1</translation>
    </message>
    <message>
        <source>order %1 row %2 on %3</source>
        <translation>liste %1 n° %2 le %3</translation>
    </message>
    <message>
        <source>another row</source>
        <translation>un autre n°</translation>
    </message>
    <message>
        <source>Row %1 of order %2 is not programmed: its capcode 1 %3 is given to %4 (shop register).</source>
        <translation>Le n° %1 de la liste %2 n&apos;est pas programmé&#xa0;: son RIC 1 %3 est attribué à %4 (registre de l&apos;atelier).</translation>
    </message>
    <message>
        <source>Order %1 was pulled into a job file on %2: it is programmed from that file until the file is pushed back.</source>
        <translation>La liste %1 a été reprise dans un fichier de commande le %2&#xa0;: elle est programmée depuis ce fichier jusqu&apos;à ce qu&apos;il soit renvoyé.</translation>
    </message>
    <message>
        <source>Row %1 is under way, and the pager on the board does not hold its image: its write may have begun on another pager.

Is this the pager that was being programmed as row %1?</source>
        <translation>Le n° %1 est en cours, et le récepteur sur l&apos;appareil de programmation n&apos;a pas son image&#xa0;: son écriture a peut-être commencé sur un autre récepteur.

Est-ce le récepteur qui était programmé comme n° %1&#xa0;?</translation>
    </message>
    <message>
        <source>Put back the pager that was being programmed as row %1: it may hold capcode %2.</source>
        <translation>Remettez le récepteur qui était programmé comme n° %1&#xa0;: il a peut-être le RIC %2.</translation>
    </message>
    <message>
        <source>This pager may hold capcode %1 now: keep it for the next try of row %2.</source>
        <translation>Ce récepteur a peut-être maintenant le RIC %1&#xa0;: gardez-le pour le prochain essai du n° %2.</translation>
    </message>
    <message>
        <source>The job file %1 cannot be saved: %2. The run stops here.</source>
        <translation>Le fichier de commande %1 ne peut pas être enregistré&#xa0;: %2. La série s&apos;arrête ici.</translation>
    </message>
    <message>
        <source>The programming record %1 cannot be written: %2.</source>
        <translation>Le journal de programmation %1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The programming record %1 cannot be written: %2. Row %3 is done; its line is added once the record can be written.</source>
        <translation>Le journal de programmation %1 ne peut pas être écrit&#xa0;: %2. Le n° %3 est fait&#xa0;; sa ligne sera ajoutée dès que le journal pourra être écrit.</translation>
    </message>
    <message>
        <source>The programming record %1 cannot be written: %2. Row %3 is done without its line.</source>
        <translation>Le journal de programmation %1 ne peut pas être écrit&#xa0;: %2. Le n° %3 est fait sans sa ligne.</translation>
    </message>
    <message>
        <source>The label of row %1 was not made: %2</source>
        <translation>L&apos;étiquette du n° %1 n&apos;a pas été faite&#xa0;: %2</translation>
    </message>
    <message>
        <source>The labels left waiting by the last run were not made: %1</source>
        <translation>Les étiquettes laissées en attente par la dernière série n&apos;ont pas été faites&#xa0;: %1</translation>
    </message>
    <message>
        <source>The label of row %1 is void: %2.</source>
        <translation>L&apos;étiquette du n° %1 n&apos;est plus valable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The label of row %1 (%2) is void: %3.</source>
        <translation>L&apos;étiquette du n° %1 (%2) n&apos;est plus valable&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The label of order %1 row %2 (%3) is void: %4.</source>
        <translation>L&apos;étiquette de la liste %1 n° %2 (%3) n&apos;est plus valable&#xa0;: %4.</translation>
    </message>
    <message>
        <source>its pager was programmed again as row %1 at %2</source>
        <translation>son récepteur a été reprogrammé comme n° %1 (%2)</translation>
    </message>
    <message>
        <source>its pager was programmed again as order %1 row %2 at %3 %4</source>
        <translation>son récepteur a été reprogrammé comme liste %1 n° %2 le %3 à %4</translation>
    </message>
    <message>
        <source>the row is no longer under way on this bench</source>
        <translation>le n° n&apos;est plus en cours sur ce poste</translation>
    </message>
    <message>
        <source>the row is no longer under way on this bench (released meanwhile): its pager holds capcode %1</source>
        <translation>le n° n&apos;est plus en cours sur ce poste (libéré entre-temps)&#xa0;: son récepteur a le RIC %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pager %1: %2</source>
        <translation>Récepteur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it has no capcode 1</source>
        <translation>il n&apos;a pas de RIC 1</translation>
    </message>
    <message>
        <source>capcode %1 &quot;%2&quot; is not a number</source>
        <translation>le RIC %1 «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>capcode %1 %2 is outside %3 to %4</source>
        <translation>le RIC %1 %2 n&apos;est pas entre %3 et %4</translation>
    </message>
    <message>
        <source>capcode %1 %2 has the idle codeword as its address codeword: the pager would alert on an idle channel</source>
        <translation>le RIC %1 %2 a le mot de code de repos comme mot de code d&apos;adresse&#xa0;: le récepteur sonnerait sur un canal au repos</translation>
    </message>
    <message>
        <source>capcode %1 %2 has the idle codeword as its address codeword: the pager would alert on an idle channel; it is skipped</source>
        <translation>le RIC %1 %2 a le mot de code de repos comme mot de code d&apos;adresse&#xa0;: le récepteur sonnerait sur un canal au repos&#xa0;; il est sauté</translation>
    </message>
    <message>
        <source>capcode 1 %1 was written OK to a pager on %2 (programming record)</source>
        <translation>le RIC 1 %1 a été écrit sans erreur dans un récepteur le %2 (journal de programmation)</translation>
    </message>
    <message>
        <source>capcode 1 %1 is also on line %2: two pagers would receive each other&apos;s messages</source>
        <translation>le RIC 1 %1 est aussi à la ligne %2&#xa0;: deux récepteurs recevraient les messages l&apos;un de l&apos;autre</translation>
    </message>
    <message>
        <source>capcode 1 %1 is also %2: every pager that has it receives this pager&apos;s messages</source>
        <translation>le RIC 1 %1 est aussi %2&#xa0;: tout récepteur qui l&apos;a reçoit les messages de ce récepteur</translation>
    </message>
    <message>
        <source>capcode %1 of the template</source>
        <translation>le RIC %1 du modèle</translation>
    </message>
    <message>
        <source>capcode %1 on line %2</source>
        <translation>le RIC %1 à la ligne %2</translation>
    </message>
    <message>
        <source>the first capcode %1 is outside %2 to %3</source>
        <translation>le premier RIC %1 n&apos;est pas entre %2 et %3</translation>
    </message>
    <message>
        <source>the step must be 1 or more</source>
        <translation>le pas doit être de 1 ou plus</translation>
    </message>
    <message>
        <source>the step %1 is more than %2</source>
        <translation>le pas %1 dépasse %2</translation>
    </message>
    <message>
        <source>the count must be 1 or more</source>
        <translation>le nombre doit être de 1 ou plus</translation>
    </message>
    <message>
        <source>the plan runs past %1: pager %2 would get %3</source>
        <translation>le plan dépasse %1&#xa0;: le récepteur %2 aurait %3</translation>
    </message>
    <message>
        <source>it was split into %1: run the parts instead</source>
        <translation>elle a été partagée en %1&#xa0;: traitez plutôt les parties</translation>
    </message>
    <message>
        <source>it was pushed as %1: run the order from the shop instead</source>
        <translation>elle a été envoyée comme %1&#xa0;: traitez plutôt la liste depuis l&apos;atelier</translation>
    </message>
    <message>
        <source>a job is split into 2 parts or more</source>
        <translation>une commande se partage en 2 parties ou plus</translation>
    </message>
    <message>
        <source>row %1 is under way: run the job on its bench first, which settles it from the pager on the board</source>
        <translation>le n° %1 est en cours&#xa0;: traitez d&apos;abord la commande sur son poste, qui le règle d&apos;après le récepteur sur l&apos;appareil de programmation</translation>
    </message>
    <message>
        <source>%1 rows are left to do, too few for %2 parts</source>
        <translation>il reste %1 n° à faire, trop peu pour %2 parties</translation>
    </message>
    <message>
        <source>%1 No part was left.</source>
        <translation>%1 Aucune partie n&apos;a été gardée.</translation>
    </message>
    <message>
        <source>The job %1 cannot be marked as split (%2): its parts were removed again, and the job is as it was.</source>
        <translation>La commande %1 ne peut pas être marquée comme partagée (%2)&#xa0;: ses parties ont été supprimées, et la commande est comme avant.</translation>
    </message>
    <message>
        <source>The job file %1 cannot be used: %2.</source>
        <translation>Le fichier de commande %1 est inutilisable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The job file %1 cannot be opened.</source>
        <translation>Le fichier de commande %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The job file %1 cannot be read.</source>
        <translation>Le fichier de commande %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>This job was split into %1: program its parts.</source>
        <translation>Cette commande a été partagée en %1&#xa0;: programmez ses parties.</translation>
    </message>
    <message>
        <source>This job was pushed as %1: program the order from the shop.</source>
        <translation>Cette commande a été envoyée comme %1&#xa0;: programmez la liste depuis l&apos;atelier.</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>n° %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is not text</source>
        <translation>%1 n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation>%1 n&apos;est ni true ni false</translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation>%1 n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>%1 holds something other than text</source>
        <translation>%1 contient autre chose que du texte</translation>
    </message>
    <message>
        <source>%1 has %2 hexadecimal digits, not %3</source>
        <translation>%1 a %2 chiffres hexadécimaux au lieu de %3</translation>
    </message>
    <message>
        <source>%1 holds a character that is not a hexadecimal digit</source>
        <translation>%1 contient un caractère qui n&apos;est pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>&quot;state&quot; is &quot;%1&quot;, not &quot;to do&quot;, &quot;under way&quot; or &quot;done&quot;</source>
        <translation>«&#xa0;state&#xa0;» vaut «&#xa0;%1&#xa0;», pas «&#xa0;to do&#xa0;», «&#xa0;under way&#xa0;» ni «&#xa0;done&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;line&quot; is %1, not a line number</source>
        <translation>«&#xa0;line&#xa0;» vaut %1, pas un numéro de ligne</translation>
    </message>
    <message>
        <source>&quot;capcodes&quot; does not hold 4 entries</source>
        <translation>«&#xa0;capcodes&#xa0;» n&apos;a pas 4 éléments</translation>
    </message>
    <message>
        <source>capcode %1 is %2, outside %3 to %4</source>
        <translation>le RIC %1 vaut %2, hors de %3 à %4</translation>
    </message>
    <message>
        <source>capcode 1 is not given</source>
        <translation>le RIC 1 manque</translation>
    </message>
    <message>
        <source>&quot;attempts&quot; is %1</source>
        <translation>«&#xa0;attempts&#xa0;» vaut %1</translation>
    </message>
    <message>
        <source>it is %1 without an image</source>
        <translation>il est %1 sans image</translation>
    </message>
    <message>
        <source>it is of format %1; this program reads format %2</source>
        <translation>il est au format %1&#xa0;; ce programme lit le format %2</translation>
    </message>
    <message>
        <source>&quot;split&quot; names no parts</source>
        <translation>«&#xa0;split&#xa0;» ne nomme aucune partie</translation>
    </message>
    <message>
        <source>&quot;pushed&quot; names no order</source>
        <translation>«&#xa0;pushed&#xa0;» ne nomme aucune liste</translation>
    </message>
    <message>
        <source>&quot;extra&quot; holds %1 values for %2 other columns</source>
        <translation>«&#xa0;extra&#xa0;» a %1 valeurs pour %2 autres colonnes</translation>
    </message>
    <message>
        <source>rows %1 and %2 both have capcode 1 %3</source>
        <translation>les n° %1 et %2 ont tous deux le RIC 1 %3</translation>
    </message>
    <message>
        <source>it holds %1 MB of blank space from byte %2: it is damaged</source>
        <translation>il contient %1 Mo d&apos;espace vide à partir de l&apos;octet %2&#xa0;: il est endommagé</translation>
    </message>
    <message>
        <source>it holds more rows than there are capcodes (%1)</source>
        <translation>il contient plus de n° qu&apos;il n&apos;existe de RIC (%1)</translation>
    </message>
    <message>
        <source>it is not JSON (text that is not UTF-8 at byte %1)</source>
        <translation>il n&apos;est pas en JSON (texte qui n&apos;est pas en UTF-8 à l&apos;octet %1)</translation>
    </message>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>il n&apos;est pas en JSON (%1 à l&apos;octet %2)</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>il n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>it is too large to be read on this PC</source>
        <translation>il est trop grand pour être lu sur ce PC</translation>
    </message>
    <message>
        <source>the header names the column &quot;%1&quot; twice</source>
        <translation>l&apos;en-tête nomme la colonne «&#xa0;%1&#xa0;» deux fois</translation>
    </message>
    <message>
        <source>the header names no column &quot;capcode&quot; (or &quot;capcode1&quot;)</source>
        <translation>l&apos;en-tête ne nomme aucune colonne «&#xa0;capcode&#xa0;» (ou «&#xa0;capcode1&#xa0;»)</translation>
    </message>
    <message>
        <source>the file is not text (a CSV file in UTF-8 or Windows-1252 is expected)</source>
        <translation>le fichier n&apos;est pas du texte (un fichier CSV en UTF-8 ou Windows-1252 est attendu)</translation>
    </message>
    <message>
        <source>it is not UTF-8, while the file is: the file mixes two encodings (save the list again as UTF-8)</source>
        <translation>elle n&apos;est pas en UTF-8, alors que le fichier l&apos;est&#xa0;: le fichier mélange deux codages (enregistrez à nouveau la liste en UTF-8)</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>un guillemet ouvert ici n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>it has more cells than the header names (a %1 in a text that is not quoted?)</source>
        <translation>elle a plus de cellules que l&apos;en-tête n&apos;en nomme (un %1 dans un texte sans guillemets&#xa0;?)</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>The labels were not made: %1</source>
        <translation>Les étiquettes n&apos;ont pas été faites&#xa0;: %1</translation>
    </message>
    <message>
        <source>Some labels were not made: %1</source>
        <translation>Certaines étiquettes n&apos;ont pas été faites&#xa0;: %1</translation>
    </message>
    <message>
        <source>The job file %1 cannot be saved: %2; its labels printed last will be printed again.</source>
        <translation>Le fichier de commande %1 ne peut pas être enregistré&#xa0;: %2&#xa0;; les dernières étiquettes imprimées le seront à nouveau.</translation>
    </message>
    <message>
        <source>order %1 in the shop %2</source>
        <translation>liste %1 dans l&apos;atelier %2</translation>
    </message>
    <message>
        <source>The shop&apos;s address is not kept: it holds a password. Put the password in libpq&apos;s password file (.pgpass) and type the address without it.</source>
        <translation>L&apos;adresse de l&apos;atelier n&apos;est pas conservée&#xa0;: elle contient un mot de passe. Mettez le mot de passe dans le fichier de mots de passe de libpq (.pgpass) et tapez l&apos;adresse sans lui.</translation>
    </message>
    <message>
        <source>The shop holds no orders.</source>
        <translation>L&apos;atelier n&apos;a aucun ordre.</translation>
    </message>
    <message>
        <source>No row is left to do; %1 rows are under way on other benches.</source>
        <translation>Plus aucune ligne à faire&#xa0;; %1 lignes sont en cours sur d&apos;autres postes.</translation>
    </message>
    <message>
        <source>No row is left to do; 1 row is under way on another bench.</source>
        <translation>Plus aucune ligne à faire&#xa0;; 1 ligne est en cours sur un autre poste.</translation>
    </message>
    <message>
        <source>order %1 in the shop %2 on %3 at %4</source>
        <translation>liste %1 dans l&apos;atelier %2 le %3 à %4</translation>
    </message>
    <message>
        <source>Bench %1 runs already elsewhere: one run for each bench.</source>
        <translation>Le poste %1 travaille déjà ailleurs&#xa0;: une seule série par poste.</translation>
    </message>
    <message>
        <source>The labels of order %1 go into %2.</source>
        <translation>Les étiquettes de la liste %1 vont dans %2.</translation>
    </message>
    <message>
        <source>%1 and %2 on %3 at %4</source>
        <translation>%1 et %2 le %3 à %4</translation>
    </message>
    <message>
        <source>the document is empty</source>
        <translation>le document est vide</translation>
    </message>
    <message>
        <source>the document root must not be followed by other values</source>
        <translation>la racine du document ne doit être suivie d&apos;aucune autre valeur</translation>
    </message>
    <message>
        <source>invalid value</source>
        <translation>valeur non valide</translation>
    </message>
    <message>
        <source>missing a name for object member</source>
        <translation>il manque le nom d&apos;un membre d&apos;objet</translation>
    </message>
    <message>
        <source>missing a colon after a name of object member</source>
        <translation>il manque deux-points après le nom d&apos;un membre d&apos;objet</translation>
    </message>
    <message>
        <source>missing a comma or &apos;}&apos; after an object member</source>
        <translation>il manque une virgule ou &apos;}&apos; après un membre d&apos;objet</translation>
    </message>
    <message>
        <source>missing a comma or &apos;]&apos; after an array element</source>
        <translation>il manque une virgule ou &apos;]&apos; après un élément de liste</translation>
    </message>
    <message>
        <source>incorrect hex digit after \u escape in string</source>
        <translation>chiffre hexadécimal incorrect après \u dans une chaîne</translation>
    </message>
    <message>
        <source>the surrogate pair in string is invalid</source>
        <translation>la paire de substitution d&apos;une chaîne n&apos;est pas valide</translation>
    </message>
    <message>
        <source>invalid escape character in string</source>
        <translation>caractère d&apos;échappement non valide dans une chaîne</translation>
    </message>
    <message>
        <source>missing a closing quotation mark in string</source>
        <translation>il manque le guillemet fermant d&apos;une chaîne</translation>
    </message>
    <message>
        <source>invalid encoding in string</source>
        <translation>codage non valide dans une chaîne</translation>
    </message>
    <message>
        <source>number too big to be stored in double</source>
        <translation>nombre trop grand pour un nombre à virgule flottante (double)</translation>
    </message>
    <message>
        <source>miss fraction part in number</source>
        <translation>il manque la partie décimale d&apos;un nombre</translation>
    </message>
    <message>
        <source>miss exponent in number</source>
        <translation>il manque l&apos;exposant d&apos;un nombre</translation>
    </message>
    <message>
        <source>terminate parsing due to Handler error</source>
        <translation>lecture interrompue par une erreur de traitement</translation>
    </message>
    <message>
        <source>unspecific syntax error</source>
        <translation>erreur de syntaxe non précisée</translation>
    </message>
    <message>
        <source>The shop holds no order named %1.</source>
        <translation>L&apos;atelier n&apos;a aucune liste nommée %1.</translation>
    </message>
    <message>
        <source>The rows of order %1 in the shop are not numbered 1 to N.</source>
        <translation>Les lignes de la liste %1 dans l&apos;atelier ne sont pas numérotées de 1 à N.</translation>
    </message>
    <message>
        <source>The shop holds an image that is not 256 bytes long.</source>
        <translation>L&apos;atelier contient une image qui ne fait pas 256 octets.</translation>
    </message>
    <message>
        <source>The shop holds a row in the state &quot;%1&quot;, which this program does not know.</source>
        <translation>L&apos;atelier contient une ligne dans l&apos;état «&#xa0;%1&#xa0;», que ce programme ne connaît pas.</translation>
    </message>
    <message>
        <source>The shop database has no tables of this program yet: %1.</source>
        <translation>La base de données de l&apos;atelier n&apos;a pas encore les tables de ce programme&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The shop database has the tables of version %1; this program works with version %2: update this program on this bench.</source>
        <translation>La base de données de l&apos;atelier a les tables de la version %1&#xa0;; ce programme travaille avec la version %2&#xa0;: mettez ce programme à jour sur ce poste.</translation>
    </message>
    <message>
        <source>The shop database has the tables of version %1; this program works with version %2: %3 to update them.</source>
        <translation>La base de données de l&apos;atelier a les tables de la version %1&#xa0;; ce programme travaille avec la version %2&#xa0;: %3 pour les mettre à jour.</translation>
    </message>
    <message>
        <source>run &apos;ktx37ctl shop init&apos; with the shop&apos;s address as the database&apos;s owner</source>
        <translation>lancez &apos;ktx37ctl shop init&apos; avec l&apos;adresse de l&apos;atelier en tant que propriétaire de la base de données</translation>
    </message>
    <message>
        <source>The shop database cannot be reached: %1</source>
        <translation>La base de données de l&apos;atelier est injoignable&#xa0;: %1</translation>
    </message>
    <message>
        <source>The shop database reports an error: %1</source>
        <translation>La base de données de l&apos;atelier signale une erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The shop database reports an error: %1 (SQLSTATE %2)</source>
        <translation>La base de données de l&apos;atelier signale une erreur&#xa0;: %1 (SQLSTATE %2)</translation>
    </message>
    <message>
        <source>libpq cannot read the shop&apos;s address (not shown: it may hold a password); see libpq&apos;s connection strings</source>
        <translation>libpq ne peut pas lire l&apos;adresse de l&apos;atelier (non affichée&#xa0;: elle peut contenir un mot de passe)&#xa0;; voir les chaînes de connexion de libpq</translation>
    </message>
    <message>
        <source>capcode %1</source>
        <translation>le RIC %1</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>row</source>
        <translation>n°</translation>
    </message>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>time</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 bauds</translation>
    </message>
    <message>
        <source>capcode %1</source>
        <translation>RIC %1</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>fréquence</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>débit</translation>
    </message>
</context>
<context>
    <name>PlanDialog</name>
    <message>
        <source>New Job From A Plan</source>
        <translation>Nouvelle commande depuis un plan</translation>
    </message>
    <message>
        <source>&amp;First capcode:</source>
        <translation>&amp;Premier RIC&#xa0;:</translation>
    </message>
    <message>
        <source>8 keeps every pager in the same frame</source>
        <translation>8 garde tous les récepteurs dans la même trame</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <translation>P&amp;as&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Nombre&#xa0;:</translation>
    </message>
</context>
<context>
    <name>RecordColumn</name>
    <message>
        <source>time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>capcodes.1.capcode</source>
        <translation>RIC 1</translation>
    </message>
    <message>
        <source>capcodes.1.enabled</source>
        <translation>RIC 1 actif</translation>
    </message>
    <message>
        <source>capcodes.2.capcode</source>
        <translation>RIC 2</translation>
    </message>
    <message>
        <source>capcodes.2.enabled</source>
        <translation>RIC 2 actif</translation>
    </message>
    <message>
        <source>capcodes.3.capcode</source>
        <translation>RIC 3</translation>
    </message>
    <message>
        <source>capcodes.3.enabled</source>
        <translation>RIC 3 actif</translation>
    </message>
    <message>
        <source>capcodes.4.capcode</source>
        <translation>RIC 4</translation>
    </message>
    <message>
        <source>capcodes.4.enabled</source>
        <translation>RIC 4 actif</translation>
    </message>
    <message>
        <source>frequency_hz</source>
        <translation>Fréquence (Hz)</translation>
    </message>
    <message>
        <source>band_name</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>job</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>row</source>
        <translation>N°</translation>
    </message>
</context>
<context>
    <name>RecordDialog</name>
    <message>
        <source>%1 line</source>
        <translation>%1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>%1 of %2 line</source>
        <translation>%1 sur %2 ligne</translation>
    </message>
    <message>
        <source>%1 of %2 lines</source>
        <translation>%1 sur %2 lignes</translation>
    </message>
    <message>
        <source>The record cannot be read: %1</source>
        <translation>Le journal ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Programming Record</source>
        <translation>Journal de programmation</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Find capcode or text</source>
        <translation>Chercher un RIC ou un texte</translation>
    </message>
</context>
</TS>
