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
        <translation>Programmation des récepteurs KTX37</translation>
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
        <translation>Quillmarsh KTX37 Programmation des récepteurs V%1</translation>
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
