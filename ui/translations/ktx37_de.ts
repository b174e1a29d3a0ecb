<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About </source>
        <translation>Info</translation>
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
        <translation>KTX37 Pager-Programmierung</translation>
    </message>
</context>
<context>
    <name>CalcDialog</name>
    <message>
        <source>Please input 1st Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>1. RIC eingeben (7 Dezimalstellen, 8 bis 2097151)</translation>
    </message>
    <message>
        <source>Caculate Auto Increase %1</source>
        <translation>RIC-Erhöhung um %1 berechnen</translation>
    </message>
    <message>
        <source>1st Decimal Address</source>
        <translation>1. RIC (dezimal)</translation>
    </message>
    <message>
        <source>Increase No.</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Result Address</source>
        <translation>Ergebnis-RIC</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Tone 1</source>
        <translation>Ton 1</translation>
    </message>
    <message>
        <source>Tone 2</source>
        <translation>Ton 2</translation>
    </message>
    <message>
        <source>Tone 3</source>
        <translation>Ton 3</translation>
    </message>
    <message>
        <source>Tone 4</source>
        <translation>Ton 4</translation>
    </message>
    <message>
        <source>Tone 5</source>
        <translation>Ton 5</translation>
    </message>
    <message>
        <source>Tone 6</source>
        <translation>Ton 6</translation>
    </message>
    <message>
        <source>Tone 7</source>
        <translation>Ton 7</translation>
    </message>
    <message>
        <source>Tone 8</source>
        <translation>Ton 8</translation>
    </message>
    <message>
        <source>Music 1</source>
        <translation>Musik 1</translation>
    </message>
    <message>
        <source>Music 2</source>
        <translation>Musik 2</translation>
    </message>
    <message>
        <source>Music 3</source>
        <translation>Musik 3</translation>
    </message>
    <message>
        <source>Music 4</source>
        <translation>Musik 4</translation>
    </message>
    <message>
        <source>Music 5</source>
        <translation>Musik 5</translation>
    </message>
    <message>
        <source>Music 6</source>
        <translation>Musik 6</translation>
    </message>
    <message>
        <source>Music 7</source>
        <translation>Musik 7</translation>
    </message>
    <message>
        <source>Music 8</source>
        <translation>Musik 8</translation>
    </message>
    <message>
        <source>Music 9</source>
        <translation>Musik 9</translation>
    </message>
    <message>
        <source>Music 10</source>
        <translation>Musik 10</translation>
    </message>
    <message>
        <source>Music 11</source>
        <translation>Musik 11</translation>
    </message>
    <message>
        <source>Music 12</source>
        <translation>Musik 12</translation>
    </message>
    <message>
        <source>Music 13</source>
        <translation>Musik 13</translation>
    </message>
    <message>
        <source>Music 14</source>
        <translation>Musik 14</translation>
    </message>
    <message>
        <source>Music 15</source>
        <translation>Musik 15</translation>
    </message>
    <message>
        <source>Music 16</source>
        <translation>Musik 16</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Batlow</source>
        <translation>Batterie</translation>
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
        <translation>Modell</translation>
    </message>
    <message>
        <source>Range Of Frequency</source>
        <translation>Frequenzbereich</translation>
    </message>
    <message>
        <source>MUTL:</source>
        <translation>MUTL:</translation>
    </message>
    <message>
        <source>Frequency Of Pager</source>
        <translation>Empfangsfrequenz</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Raster:</translation>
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
        <translation>POCSAG-Baudrate</translation>
    </message>
    <message>
        <source>1st Decimal Address</source>
        <translation>1. RIC (dezimal)</translation>
    </message>
    <message>
        <source>1st Capcode Enable</source>
        <translation>1. RIC aktiv</translation>
    </message>
    <message>
        <source>2nd Decimal Address</source>
        <translation>2. RIC (dezimal)</translation>
    </message>
    <message>
        <source>2nd Capcode Enable</source>
        <translation>2. RIC aktiv</translation>
    </message>
    <message>
        <source>3rd Decimal Address</source>
        <translation>3. RIC (dezimal)</translation>
    </message>
    <message>
        <source>3rd Capcode Enable</source>
        <translation>3. RIC aktiv</translation>
    </message>
    <message>
        <source>4th Decimal Address</source>
        <translation>4. RIC (dezimal)</translation>
    </message>
    <message>
        <source>4th Capcode Enable</source>
        <translation>4. RIC aktiv</translation>
    </message>
    <message>
        <source>Air Command For Power OFF</source>
        <translation>Fernabschaltung per Funk</translation>
    </message>
    <message>
        <source>Low Battery Alter Gap</source>
        <translation>Batteriewarnung</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Kein Netz</translation>
    </message>
    <message>
        <source>Sequential Lock Gap</source>
        <translation>Wiederholsperre</translation>
    </message>
    <message>
        <source>Pager Signal Polarity</source>
        <translation>Signalpolarität</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <translation>Vibriert</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Piept</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blinkt</translation>
    </message>
    <message>
        <source>Music Type</source>
        <translation>Melodie</translation>
    </message>
    <message>
        <source>Music Time</source>
        <translation>Tondauer</translation>
    </message>
    <message>
        <source>Flash Length</source>
        <translation>Blinkdauer</translation>
    </message>
    <message>
        <source>Vibrate Then Beep</source>
        <translation>Vibr., dann Ton</translation>
    </message>
    <message>
        <source>Tone Of Fun. Bit</source>
        <translation>Funktionsbit-Ton</translation>
    </message>
    <message>
        <source>Power On:</source>
        <translation>Einschalten:</translation>
    </message>
    <message>
        <source>Out Of Range</source>
        <translation>Kein Netz</translation>
    </message>
    <message>
        <source>Capcode #1:</source>
        <translation>RIC 1:</translation>
    </message>
    <message>
        <source>Capcode #2:</source>
        <translation>RIC 2:</translation>
    </message>
    <message>
        <source>Capcode #3:</source>
        <translation>RIC 3:</translation>
    </message>
    <message>
        <source>Capcode #4:</source>
        <translation>RIC 4:</translation>
    </message>
    <message>
        <source>Battery  Low:</source>
        <translation>Batterie leer:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Aus</translation>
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
        <translation>Normal</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invers</translation>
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
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Capcode(Address)</source>
        <translation>RIC (Adresse)</translation>
    </message>
    <message>
        <source>Please input 1st Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>1. RIC eingeben (7 Dezimalstellen, 8 bis 2097151)</translation>
    </message>
    <message>
        <source>Please input 2nd Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>2. RIC eingeben (7 Dezimalstellen, 8 bis 2097151)</translation>
    </message>
    <message>
        <source>Please input 3rd Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>3. RIC eingeben (7 Dezimalstellen, 8 bis 2097151)</translation>
    </message>
    <message>
        <source>Please input 4th Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>4. RIC eingeben (7 Dezimalstellen, 8 bis 2097151)</translation>
    </message>
    <message>
        <source>Enable or disable the 1st Capcode( address )</source>
        <translation>1. RIC ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Enable or disable the 2nd Capcode( address )</source>
        <translation>2. RIC ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Enable or disable the 3rd Capcode( address )</source>
        <translation>3. RIC ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Enable or disable the 4th Capcode( address )</source>
        <translation>4. RIC ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Calculate...</source>
        <translation>Berechnen...</translation>
    </message>
    <message>
        <source>From 1st Capcode</source>
        <translation>Aus 1. RIC</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>When out of range for the time selected,the Out-of-Range indicator displays on the pager LCD and an alert is generated</source>
        <translation>Ist der Pager so lange ohne Netz wie gewählt, zeigt das Display das Symbol „Kein Netz“ und ein Alarm ertönt</translation>
    </message>
    <message>
        <source>The pager ignores duplicate transmissions that occur within the selected time period</source>
        <translation>Der Pager ignoriert Wiederholungen derselben Meldung innerhalb der gewählten Zeit</translation>
    </message>
    <message>
        <source>The pager emits an alert when it enters a low-battery contion for the selected time</source>
        <translation>Der Pager warnt, wenn die Batterie so lange wie gewählt schwach ist</translation>
    </message>
    <message>
        <source>Enable to use air command to disable to receive message</source>
        <translation>Der Pager lässt sich per Funkbefehl abschalten und empfängt dann keine Meldungen</translation>
    </message>
    <message>
        <source>Auto Increase After Write</source>
        <translation>Nach dem Schreiben automatisch erhöhen</translation>
    </message>
    <message>
        <source>1st Capcode Auto Increase</source>
        <translation>1. RIC automatisch</translation>
    </message>
    <message>
        <source>1st capcode always increments by one after writed</source>
        <translation>Der 1. RIC wird nach jedem Schreiben um den gewählten Schritt erhöht</translation>
    </message>
    <message>
        <source>2rd Capcode Auto Increase</source>
        <translation>2. RIC automatisch</translation>
    </message>
    <message>
        <source>2nd capcode always increments by one after writed</source>
        <translation>Der 2. RIC wird nach jedem Schreiben um eins erhöht</translation>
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
        <translation>Quillmarsh KTX37 Pager-Programmierung V%1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Keep A Copy Before Write</source>
        <translation>Vor dem Schreiben Kopie sichern</translation>
    </message>
    <message>
        <source>Programming Record...</source>
        <translation>Programmierprotokoll...</translation>
    </message>
    <message>
        <source>Program A List...</source>
        <translation>Liste programmieren...</translation>
    </message>
    <message>
        <source>Code and Features</source>
        <translation>RIC und Funktionen</translation>
    </message>
    <message>
        <source>Music and Tone</source>
        <translation>Signale und Töne</translation>
    </message>
    <message>
        <source>Modify Mode</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Write Mode</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Please insert a number between 000 to 63 or 999 for continue.</source>
        <translation>Zahl von 00 bis 63 eingeben, oder 999 für dauerhaft.</translation>
    </message>
    <message>
        <source>Please insert a number between 000 to 127 or 999 for continue.</source>
        <translation>Zahl von 000 bis 127 eingeben, oder 999 für dauerhaft.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Power On &amp;&amp; Out Of Range Alert</source>
        <translation>Alarm bei Einschalten &amp;&amp; ohne Netz</translation>
    </message>
    <message>
        <source>Capcode &amp;&amp; Battery Low Alert</source>
        <translation>Alarm bei RIC &amp;&amp; Batterie leer</translation>
    </message>
    <message>
        <source>Flash Length:</source>
        <translation>Blinkdauer:</translation>
    </message>
    <message>
        <source>Alert and Battery Low</source>
        <translation>RIC-Alarm, Batterie</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Tabellendateien (*.tbl)</translation>
    </message>
    <message>
        <source>The frequency in units of 10 Hz: 15300000 is 153 MHz</source>
        <translation>Die Frequenz in Einheiten von 10 Hz: 15300000 sind 153 MHz</translation>
    </message>
    <message>
        <source>Works out the 1st capcode a number of automatic increases ahead</source>
        <translation>Berechnet den 1. RIC eine Anzahl automatischer Erhöhungen im Voraus</translation>
    </message>
    <message>
        <source>The 2nd capcode follows the 1st: 1000000 more or less, plus 8</source>
        <translation>Der 2. RIC folgt dem 1.: 1000000 mehr oder weniger, plus 8</translation>
    </message>
    <message>
        <source>Step of the 1st capcode</source>
        <translation>Schritt des 1. RIC</translation>
    </message>
    <message>
        <source>1 or 8: 8 keeps every pager in the same frame</source>
        <translation>1 oder 8: 8 hält alle Pager im selben Rahmen (Frame)</translation>
    </message>
    <message>
        <source>Channel spacing</source>
        <translation>Kanalraster</translation>
    </message>
    <message>
        <source>Auto Increase</source>
        <translation>Automatische Erhöhung</translation>
    </message>
    <message>
        <source>Shows the page %1</source>
        <translation>Zeigt die Seite „%1“</translation>
    </message>
    <message>
        <source>Pager settings</source>
        <translation>Pager-Einstellungen</translation>
    </message>
    <message>
        <source>Mode now: %1</source>
        <translation>Aktueller Modus: %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Capcode 1st</source>
        <translation>1. RIC</translation>
    </message>
    <message>
        <source>Capcode 2nd</source>
        <translation>2. RIC</translation>
    </message>
    <message>
        <source>Capcode 3rd</source>
        <translation>3. RIC</translation>
    </message>
    <message>
        <source>Capcode 4th</source>
        <translation>4. RIC</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Pager Program</source>
        <translation>Pager programmieren</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>JobWindow</name>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>under way</source>
        <translation>in Arbeit</translation>
    </message>
    <message>
        <source>to do</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Listenzeile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Stand</translation>
    </message>
    <message>
        <source>Program A List</source>
        <translation>Liste programmieren</translation>
    </message>
    <message>
        <source>New From &amp;List...</source>
        <translation>Neu aus &amp;Liste...</translation>
    </message>
    <message>
        <source>New From &amp;Plan...</source>
        <translation>Neu aus &amp;Plan...</translation>
    </message>
    <message>
        <source>&amp;Open Job...</source>
        <translation>Auftrag ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Program &amp;Next</source>
        <translation>&amp;Nächsten programmieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Job %1 — %2</source>
        <translation>Auftrag %1 — %2</translation>
    </message>
    <message>
        <source>No job open: make one from a list or a plan, or open one.</source>
        <translation>Kein Auftrag offen: einen aus einer Liste oder einem Plan anlegen, oder einen öffnen.</translation>
    </message>
    <message>
        <source>Every pager of this job is done.</source>
        <translation>Alle Pager dieses Auftrags sind erledigt.</translation>
    </message>
    <message>
        <source>Next: row %1</source>
        <translation>Nächster: Zeile %1</translation>
    </message>
    <message>
        <source>Done %1   Failed %2   To do %3</source>
        <translation>Erledigt %1   Fehlgeschlagen %2   Offen %3</translation>
    </message>
    <message>
        <source>PDF file beside the job</source>
        <translation>PDF-Datei neben dem Auftrag</translation>
    </message>
    <message>
        <source>Print &amp;labels</source>
        <translation>&amp;Etiketten drucken</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAIL: %1</source>
        <translation>FEHLER: %1</translation>
    </message>
    <message>
        <source>Order lists (*.csv *.txt);;All files (*)</source>
        <translation>Auftragslisten (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Jobs (*%1)</source>
        <translation>Aufträge (*%1)</translation>
    </message>
    <message>
        <source>Problems of the order</source>
        <translation>Probleme der Bestellung</translation>
    </message>
    <message>
        <source>Pagers of the job</source>
        <translation>Pager des Auftrags</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Open From &amp;Shop...</source>
        <translation>Aus der &amp;Werkstatt öffnen...</translation>
    </message>
    <message>
        <source>Order %1 — shop %2</source>
        <translation>Bestellung %1 — Werkstatt %2</translation>
    </message>
    <message>
        <source>Done %1   Failed %2   Under way %3   To do %4</source>
        <translation>Erledigt %1   Fehlgeschlagen %2   In Arbeit %3   Offen %4</translation>
    </message>
    <message>
        <source>Shop &amp;Address...</source>
        <translation>Werkstatt&amp;adresse...</translation>
    </message>
    <message>
        <source>Shop Address</source>
        <translation>Werkstattadresse</translation>
    </message>
    <message>
        <source>The shop&apos;s &amp;database (libpq address):</source>
        <translation>&amp;Datenbank der Werkstatt (libpq-Adresse):</translation>
    </message>
    <message>
        <source>%1 — %2: done %3, failed %4, under way %5, to do %6</source>
        <translation>%1 — %2: erledigt %3, fehlgeschlagen %4, in Arbeit %5, offen %6</translation>
    </message>
    <message>
        <source>Open From Shop</source>
        <translation>Aus der Werkstatt öffnen</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>Bes&amp;tellung:</translation>
    </message>
    <message>
        <source>No row is left to do here: %1 under way on other benches.</source>
        <translation>Hier ist keine Zeile mehr offen: %1 an anderen Arbeitsplätzen in Arbeit.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>pulled</source>
        <translation>in Datei geholt</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>Delivery list: %1</source>
        <translation>Lieferliste: %1</translation>
    </message>
    <message>
        <source>Done: %1    Failed: %2    To do: %3</source>
        <translation>Erledigt: %1    Fehlgeschlagen: %2    Offen: %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <comment>the date on a label</comment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Row %1 · %2</source>
        <translation>Zeile %1 · %2</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>This file is not exit!</source>
        <translation>Diese Datei gibt es nicht!</translation>
    </message>
    <message>
        <source>This file is arealy exist ! <byte value="xd"/>
Are you sure overwrite this file?</source>
        <translation>Diese Datei gibt es schon!<byte value="xd"/>
Soll sie überschrieben werden?</translation>
    </message>
    <message>
        <source>The [%1] is not correct format, the file will discard !</source>
        <translation>[%1] ist keine gültige Tabellendatei und wird verworfen!</translation>
    </message>
    <message>
        <source>The Vibrate Then Beep will be disable ! Are you sure ?</source>
        <translation>„Vibr., dann Ton“ wird ausgeschaltet! Fortfahren?</translation>
    </message>
    <message>
        <source>The Music Type will change to Tone 1 ! Are you sure ?</source>
        <translation>Die Melodie wird auf „Ton 1“ gesetzt! Fortfahren?</translation>
    </message>
    <message>
        <source>Check Target Board</source>
        <translation>Suche Gerät</translation>
    </message>
    <message>
        <source>Reading Now.......</source>
        <translation>Lesen ......</translation>
    </message>
    <message>
        <source>Writing Now.......</source>
        <translation>Schreiben ....</translation>
    </message>
    <message>
        <source>Verifying Now.....</source>
        <translation>Prüfen ......</translation>
    </message>
    <message>
        <source>The Board is not responding!</source>
        <translation>Das Programmiergerät antwortet nicht!</translation>
    </message>
    <message>
        <source>Read Error !</source>
        <translation>Lesefehler!</translation>
    </message>
    <message>
        <source>Write Error !</source>
        <translation>Schreibfehler!</translation>
    </message>
    <message>
        <source>Verify Error!</source>
        <translation>Prüfung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Verify Success!</source>
        <translation>Prüfung erfolgreich!</translation>
    </message>
    <message>
        <source>The line trace %1 cannot be written: %2. Going on without it.</source>
        <translation>Die Leitungsaufzeichnung %1 kann nicht geschrieben werden: %2. Es geht ohne sie weiter.</translation>
    </message>
    <message>
        <source>Modify Mode can not write! Please check!</source>
        <translation>Im Modus „Ändern“ wird nicht geschrieben! Bitte „Schreiben“ wählen.</translation>
    </message>
    <message>
        <source> 1st capcode : </source>
        <translation> 1. RIC : </translation>
    </message>
    <message>
        <source> 2nd capcode : </source>
        <translation> 2. RIC : </translation>
    </message>
    <message>
        <source>Please insert a number between 00 to 63 or 999 to continue.</source>
        <translation>Bitte eine Zahl von 00 bis 63 eingeben, oder 999 für dauerhaft.</translation>
    </message>
    <message>
        <source>Please insert a number between 000 to 127 or 999 to continue.</source>
        <translation>Bitte eine Zahl von 000 bis 127 eingeben, oder 999 für dauerhaft.</translation>
    </message>
    <message>
        <source>Please insert a numeric!</source>
        <translation>Bitte eine Zahl eingeben!</translation>
    </message>
    <message>
        <source>Please insert a number between 9 to 2097151</source>
        <translation>Bitte eine Zahl von 9 bis 2097151 eingeben</translation>
    </message>
    <message>
        <source>Result Address must be a number between 9 to 2097151</source>
        <translation>Der Ergebnis-RIC muss zwischen 9 und 2097151 liegen</translation>
    </message>
    <message>
        <source>Capcode %1 &gt; 2097151 so can not be increase!</source>
        <translation>RIC %1 würde 2097151 überschreiten und wird nicht erhöht!</translation>
    </message>
    <message>
        <source>The copy of the pager cannot be kept in %1: %2. Nothing was written.</source>
        <translation>Die Kopie des Pagers kann nicht in %1 gesichert werden: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The programming record %1 cannot be written: %2. Programming goes on without it.</source>
        <translation>Das Programmierprotokoll %1 kann nicht geschrieben werden: %2. Es wird ohne Protokoll weiter programmiert.</translation>
    </message>
    <message>
        <source>Channel Spacing Error!</source>
        <translation>Frequenz passt nicht zum Kanalraster!</translation>
    </message>
    <message>
        <source>Frequency setting error(%1 &lt; = Frequency &lt; =%2 )</source>
        <translation>Frequenz außerhalb des Bereichs (%1 &lt;= Frequenz &lt;= %2)</translation>
    </message>
    <message>
        <source>Please insert a decimal numeric!</source>
        <translation>Bitte eine Dezimalzahl eingeben!</translation>
    </message>
    <message>
        <source>The programmer shows the language chosen when it is started again.</source>
        <translation>Die gewählte Sprache gilt ab dem nächsten Start des Programms.</translation>
    </message>
    <message>
        <source>No job was made: the order has problems (listed in the window).</source>
        <translation>Kein Auftrag angelegt: die Bestellung hat Probleme (im Fenster aufgeführt).</translation>
    </message>
    <message>
        <source>The programming record shows these 1st capcodes as written to a pager before:
%1
Make the job with them anyway?</source>
        <translation>Laut Programmierprotokoll wurden diese ersten RICs schon einmal in einen Pager geschrieben:
%1
Auftrag trotzdem damit anlegen?</translation>
    </message>
    <message>
        <source>These capcodes share their address codeword with the idle codeword, so such a pager alerts on an idle channel:
%1
Make the job with them anyway?</source>
        <translation>Das Adresscodewort dieser RICs ist das Idle-Codewort; ein solcher Pager alarmiert schon auf einem leeren Kanal:
%1
Auftrag trotzdem damit anlegen?</translation>
    </message>
    <message>
        <source>No job was made: %1</source>
        <translation>Kein Auftrag angelegt: %1</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Can not open [%1]: %2</source>
        <translation>[%1] kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Can not save [%1]: %2</source>
        <translation>[%1] kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>No pager was programmed: %1</source>
        <translation>Kein Pager programmiert: %1</translation>
    </message>
    <message>
        <source>in use by %1 on %2 since %3</source>
        <translation>in Benutzung durch %1 auf %2 seit %3</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>The job %1 is %2; it can only be read.</source>
        <translation>Der Auftrag %1 ist %2; er kann nur gelesen werden.</translation>
    </message>
    <message>
        <source>The job %1 cannot be locked (%2).</source>
        <translation>Der Auftrag %1 kann nicht gesperrt werden (%2).</translation>
    </message>
    <message>
        <source>The job %1 cannot be locked (%2: %3).</source>
        <translation>Der Auftrag %1 kann nicht gesperrt werden (%2: %3).</translation>
    </message>
    <message>
        <source>The job %1 cannot be locked: its file has %2 names (hard links), and each save would leave the other names with an old copy of the job. Keep one name and remove the others.</source>
        <translation>Der Auftrag %1 kann nicht gesperrt werden: seine Datei hat %2 Namen (harte Links), und jedes Speichern ließe unter den anderen Namen eine alte Fassung des Auftrags zurück. Einen Namen behalten und die anderen entfernen.</translation>
    </message>
    <message>
        <source>%1

Program it anyway?</source>
        <translation>%1

Trotzdem programmieren?</translation>
    </message>
    <message>
        <source>This pager is set for %1; the order is for %2</source>
        <translation>Dieser Pager ist für %1 gebaut; die Bestellung ist für %2</translation>
    </message>
    <message>
        <source>This pager holds capcode %1, which the programming record shows as written to a pager on %2</source>
        <translation>Dieser Pager hat den RIC %1, der laut Programmierprotokoll am %2 in einen Pager geschrieben wurde</translation>
    </message>
    <message>
        <source>This pager was programmed as row %1 at %2</source>
        <translation>Dieser Pager wurde um %2 als Zeile %1 programmiert</translation>
    </message>
    <message>
        <source>This pager was programmed as row %1 on %2 at %3</source>
        <translation>Dieser Pager wurde am %2 um %3 als Zeile %1 programmiert</translation>
    </message>
    <message>
        <source>This pager was programmed as %1</source>
        <translation>Dieser Pager wurde programmiert als %1</translation>
    </message>
    <message>
        <source>order %1 row %2 on %3</source>
        <translation>Bestellung %1 Zeile %2 am %3</translation>
    </message>
    <message>
        <source>another row</source>
        <translation>eine andere Zeile</translation>
    </message>
    <message>
        <source>Row %1 of order %2 is not programmed: its capcode 1 %3 is given to %4 (shop register).</source>
        <translation>Zeile %1 der Bestellung %2 wird nicht programmiert: ihr RIC 1 %3 ist vergeben an %4 (Register der Werkstatt).</translation>
    </message>
    <message>
        <source>Order %1 was pulled into a job file on %2: it is programmed from that file until the file is pushed back.</source>
        <translation>Die Bestellung %1 wurde am %2 in eine Auftragsdatei geholt: sie wird aus dieser Datei programmiert, bis die Datei zurückgegeben ist.</translation>
    </message>
    <message>
        <source>Row %1 is under way, and the pager on the board does not hold its image: its write may have begun on another pager.

Is this the pager that was being programmed as row %1?</source>
        <translation>Zeile %1 ist in Arbeit, und der Pager im Programmiergerät hat nicht ihr Abbild: ihr Schreiben hat vielleicht in einem anderen Pager begonnen.

Ist dies der Pager, der als Zeile %1 programmiert wurde?</translation>
    </message>
    <message>
        <source>Put back the pager that was being programmed as row %1: it may hold capcode %2.</source>
        <translation>Den Pager, der als Zeile %1 programmiert wurde, wieder einlegen: er hat vielleicht den RIC %2.</translation>
    </message>
    <message>
        <source>This pager may hold capcode %1 now: keep it for the next try of row %2.</source>
        <translation>Dieser Pager hat jetzt vielleicht den RIC %1: für den nächsten Versuch von Zeile %2 aufheben.</translation>
    </message>
    <message>
        <source>The job file %1 cannot be saved: %2. The run stops here.</source>
        <translation>Die Auftragsdatei %1 kann nicht gespeichert werden: %2. Der Lauf endet hier.</translation>
    </message>
    <message>
        <source>The programming record %1 cannot be written: %2.</source>
        <translation>Das Programmierprotokoll %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The programming record %1 cannot be written: %2. Row %3 is done; its line is added once the record can be written.</source>
        <translation>Das Programmierprotokoll %1 kann nicht geschrieben werden: %2. Zeile %3 ist erledigt; ihr Eintrag wird nachgetragen, sobald das Protokoll geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The programming record %1 cannot be written: %2. Row %3 is done without its line.</source>
        <translation>Das Programmierprotokoll %1 kann nicht geschrieben werden: %2. Zeile %3 ist ohne ihren Eintrag erledigt.</translation>
    </message>
    <message>
        <source>The label of row %1 was not made: %2</source>
        <translation>Das Etikett von Zeile %1 wurde nicht erstellt: %2</translation>
    </message>
    <message>
        <source>The labels left waiting by the last run were not made: %1</source>
        <translation>Die vom letzten Lauf wartenden Etiketten wurden nicht erstellt: %1</translation>
    </message>
    <message>
        <source>The label of row %1 is void: %2.</source>
        <translation>Das Etikett von Zeile %1 ist ungültig: %2.</translation>
    </message>
    <message>
        <source>The label of row %1 (%2) is void: %3.</source>
        <translation>Das Etikett von Zeile %1 (%2) ist ungültig: %3.</translation>
    </message>
    <message>
        <source>The label of order %1 row %2 (%3) is void: %4.</source>
        <translation>Das Etikett von Bestellung %1 Zeile %2 (%3) ist ungültig: %4.</translation>
    </message>
    <message>
        <source>its pager was programmed again as row %1 at %2</source>
        <translation>ihr Pager wurde als Zeile %1 neu programmiert (%2)</translation>
    </message>
    <message>
        <source>its pager was programmed again as order %1 row %2 at %3 %4</source>
        <translation>ihr Pager wurde am %3 um %4 erneut als Bestellung %1 Zeile %2 programmiert</translation>
    </message>
    <message>
        <source>the row is no longer under way on this bench</source>
        <translation>die Zeile ist an diesem Arbeitsplatz nicht mehr in Arbeit</translation>
    </message>
    <message>
        <source>the row is no longer under way on this bench (released meanwhile): its pager holds capcode %1</source>
        <translation>die Zeile ist an diesem Arbeitsplatz nicht mehr in Arbeit (inzwischen freigegeben): ihr Pager hat den RIC %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Listenzeile %1: %2</translation>
    </message>
    <message>
        <source>Pager %1: %2</source>
        <translation>Pager %1: %2</translation>
    </message>
    <message>
        <source>it has no capcode 1</source>
        <translation>sie hat keinen RIC 1</translation>
    </message>
    <message>
        <source>capcode %1 &quot;%2&quot; is not a number</source>
        <translation>RIC %1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>capcode %1 %2 is outside %3 to %4</source>
        <translation>RIC %1 %2 liegt nicht zwischen %3 und %4</translation>
    </message>
    <message>
        <source>capcode %1 %2 has the idle codeword as its address codeword: the pager would alert on an idle channel</source>
        <translation>RIC %1 %2 hat das Idle-Codewort als Adresscodewort: der Pager würde auf einem leeren Kanal alarmieren</translation>
    </message>
    <message>
        <source>capcode %1 %2 has the idle codeword as its address codeword: the pager would alert on an idle channel; it is skipped</source>
        <translation>RIC %1 %2 hat das Idle-Codewort als Adresscodewort: der Pager würde auf einem leeren Kanal alarmieren; er wird übersprungen</translation>
    </message>
    <message>
        <source>capcode 1 %1 was written OK to a pager on %2 (programming record)</source>
        <translation>RIC 1 %1 wurde am %2 fehlerfrei in einen Pager geschrieben (Programmierprotokoll)</translation>
    </message>
    <message>
        <source>capcode 1 %1 is also on line %2: two pagers would receive each other&apos;s messages</source>
        <translation>RIC 1 %1 steht auch in Listenzeile %2: zwei Pager würden die Meldungen des jeweils anderen empfangen</translation>
    </message>
    <message>
        <source>capcode 1 %1 is also %2: every pager that has it receives this pager&apos;s messages</source>
        <translation>RIC 1 %1 ist auch %2: jeder Pager mit diesem RIC empfängt die Meldungen dieses Pagers</translation>
    </message>
    <message>
        <source>capcode %1 of the template</source>
        <translation>RIC %1 der Vorlage</translation>
    </message>
    <message>
        <source>capcode %1 on line %2</source>
        <translation>RIC %1 in Listenzeile %2</translation>
    </message>
    <message>
        <source>the first capcode %1 is outside %2 to %3</source>
        <translation>der erste RIC %1 liegt nicht zwischen %2 und %3</translation>
    </message>
    <message>
        <source>the step must be 1 or more</source>
        <translation>der Schritt muss 1 oder mehr sein</translation>
    </message>
    <message>
        <source>the step %1 is more than %2</source>
        <translation>der Schritt %1 ist größer als %2</translation>
    </message>
    <message>
        <source>the count must be 1 or more</source>
        <translation>die Anzahl muss 1 oder mehr sein</translation>
    </message>
    <message>
        <source>the plan runs past %1: pager %2 would get %3</source>
        <translation>der Plan geht über %1 hinaus: Pager %2 bekäme %3</translation>
    </message>
    <message>
        <source>it was split into %1: run the parts instead</source>
        <translation>er wurde aufgeteilt in %1: stattdessen die Teile abarbeiten</translation>
    </message>
    <message>
        <source>it was pushed as %1: run the order from the shop instead</source>
        <translation>er wurde übergeben als %1: stattdessen die Bestellung aus der Werkstatt abarbeiten</translation>
    </message>
    <message>
        <source>a job is split into 2 parts or more</source>
        <translation>ein Auftrag wird in 2 oder mehr Teile aufgeteilt</translation>
    </message>
    <message>
        <source>row %1 is under way: run the job on its bench first, which settles it from the pager on the board</source>
        <translation>Zeile %1 ist in Arbeit: zuerst den Auftrag an seinem Arbeitsplatz abarbeiten, der sie anhand des Pagers im Programmiergerät klärt</translation>
    </message>
    <message>
        <source>%1 rows are left to do, too few for %2 parts</source>
        <translation>Nur %1 Zeilen sind noch offen, zu wenige für %2 Teile</translation>
    </message>
    <message>
        <source>%1 No part was left.</source>
        <translation>%1 Kein Teil wurde behalten.</translation>
    </message>
    <message>
        <source>The job %1 cannot be marked as split (%2): its parts were removed again, and the job is as it was.</source>
        <translation>Der Auftrag %1 kann nicht als aufgeteilt markiert werden (%2): seine Teile wurden wieder entfernt, und der Auftrag ist wie zuvor.</translation>
    </message>
    <message>
        <source>The job file %1 cannot be used: %2.</source>
        <translation>Die Auftragsdatei %1 ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>The job file %1 cannot be opened.</source>
        <translation>Die Auftragsdatei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The job file %1 cannot be read.</source>
        <translation>Die Auftragsdatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This job was split into %1: program its parts.</source>
        <translation>Dieser Auftrag wurde aufgeteilt in %1: seine Teile programmieren.</translation>
    </message>
    <message>
        <source>This job was pushed as %1: program the order from the shop.</source>
        <translation>Dieser Auftrag wurde übergeben als %1: die Bestellung aus der Werkstatt programmieren.</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is not text</source>
        <translation>%1 ist kein Text</translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation>%1 ist weder true noch false</translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation>%1 ist keine Liste</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 ist kein Objekt</translation>
    </message>
    <message>
        <source>%1 holds something other than text</source>
        <translation>%1 enthält etwas anderes als Text</translation>
    </message>
    <message>
        <source>%1 has %2 hexadecimal digits, not %3</source>
        <translation>%1 hat %2 Hexadezimalziffern statt %3</translation>
    </message>
    <message>
        <source>%1 holds a character that is not a hexadecimal digit</source>
        <translation>%1 enthält ein Zeichen, das keine Hexadezimalziffer ist</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;state&quot; is &quot;%1&quot;, not &quot;to do&quot;, &quot;under way&quot; or &quot;done&quot;</source>
        <translation>„state“ ist „%1“, nicht „to do“, „under way“ oder „done“</translation>
    </message>
    <message>
        <source>&quot;line&quot; is %1, not a line number</source>
        <translation>„line“ ist %1, keine Zeilennummer</translation>
    </message>
    <message>
        <source>&quot;capcodes&quot; does not hold 4 entries</source>
        <translation>„capcodes“ hat nicht 4 Einträge</translation>
    </message>
    <message>
        <source>capcode %1 is %2, outside %3 to %4</source>
        <translation>RIC %1 ist %2 und liegt nicht zwischen %3 und %4</translation>
    </message>
    <message>
        <source>capcode 1 is not given</source>
        <translation>RIC 1 fehlt</translation>
    </message>
    <message>
        <source>&quot;attempts&quot; is %1</source>
        <translation>„attempts“ ist %1</translation>
    </message>
    <message>
        <source>it is %1 without an image</source>
        <translation>sie ist %1 ohne Abbild</translation>
    </message>
    <message>
        <source>it is of format %1; this program reads format %2</source>
        <translation>sie hat das Format %1; dieses Programm liest Format %2</translation>
    </message>
    <message>
        <source>&quot;split&quot; names no parts</source>
        <translation>„split“ nennt keine Teile</translation>
    </message>
    <message>
        <source>&quot;pushed&quot; names no order</source>
        <translation>„pushed“ nennt keine Bestellung</translation>
    </message>
    <message>
        <source>&quot;extra&quot; holds %1 values for %2 other columns</source>
        <translation>„extra“ hat %1 Werte für %2 weitere Spalten</translation>
    </message>
    <message>
        <source>rows %1 and %2 both have capcode 1 %3</source>
        <translation>die Zeilen %1 und %2 haben beide den RIC 1 %3</translation>
    </message>
    <message>
        <source>it holds %1 MB of blank space from byte %2: it is damaged</source>
        <translation>sie enthält ab Byte %2 %1 MB Leerraum: sie ist beschädigt</translation>
    </message>
    <message>
        <source>it holds more rows than there are capcodes (%1)</source>
        <translation>sie enthält mehr Zeilen, als es RICs gibt (%1)</translation>
    </message>
    <message>
        <source>it is not JSON (text that is not UTF-8 at byte %1)</source>
        <translation>sie ist kein JSON (Text, der nicht UTF-8 ist, bei Byte %1)</translation>
    </message>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>sie ist kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>sie ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>it is too large to be read on this PC</source>
        <translation>sie ist zu groß, um auf diesem PC gelesen zu werden</translation>
    </message>
    <message>
        <source>the header names the column &quot;%1&quot; twice</source>
        <translation>die Kopfzeile nennt die Spalte „%1“ zweimal</translation>
    </message>
    <message>
        <source>the header names no column &quot;capcode&quot; (or &quot;capcode1&quot;)</source>
        <translation>die Kopfzeile nennt keine Spalte „capcode“ (oder „capcode1“)</translation>
    </message>
    <message>
        <source>the file is not text (a CSV file in UTF-8 or Windows-1252 is expected)</source>
        <translation>die Datei ist kein Text (erwartet wird eine CSV-Datei in UTF-8 oder Windows-1252)</translation>
    </message>
    <message>
        <source>it is not UTF-8, while the file is: the file mixes two encodings (save the list again as UTF-8)</source>
        <translation>sie ist nicht UTF-8, die Datei aber schon: die Datei mischt zwei Kodierungen (die Liste erneut als UTF-8 speichern)</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>ein hier geöffnetes Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>it has more cells than the header names (a %1 in a text that is not quoted?)</source>
        <translation>sie hat mehr Zellen, als die Kopfzeile nennt (ein %1 in einem Text ohne Anführungszeichen?)</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>The labels were not made: %1</source>
        <translation>Die Etiketten wurden nicht erstellt: %1</translation>
    </message>
    <message>
        <source>Some labels were not made: %1</source>
        <translation>Einige Etiketten wurden nicht erstellt: %1</translation>
    </message>
    <message>
        <source>The job file %1 cannot be saved: %2; its labels printed last will be printed again.</source>
        <translation>Die Auftragsdatei %1 kann nicht gespeichert werden: %2; die zuletzt gedruckten Etiketten werden noch einmal gedruckt.</translation>
    </message>
    <message>
        <source>order %1 in the shop %2</source>
        <translation>Bestellung %1 in der Werkstatt %2</translation>
    </message>
    <message>
        <source>The shop&apos;s address is not kept: it holds a password. Put the password in libpq&apos;s password file (.pgpass) and type the address without it.</source>
        <translation>Die Adresse der Werkstatt wird nicht gespeichert: sie enthält ein Passwort. Legen Sie das Passwort in der Passwortdatei von libpq (.pgpass) ab und geben Sie die Adresse ohne Passwort ein.</translation>
    </message>
    <message>
        <source>The shop holds no orders.</source>
        <translation>Die Werkstatt hat keine Bestellungen.</translation>
    </message>
    <message>
        <source>No row is left to do; %1 rows are under way on other benches.</source>
        <translation>Keine Zeile mehr offen; %1 Zeilen sind an anderen Arbeitsplätzen in Arbeit.</translation>
    </message>
    <message>
        <source>No row is left to do; 1 row is under way on another bench.</source>
        <translation>Keine Zeile mehr offen; 1 Zeile ist an einem anderen Arbeitsplatz in Arbeit.</translation>
    </message>
    <message>
        <source>order %1 in the shop %2 on %3 at %4</source>
        <translation>Bestellung %1 in der Werkstatt %2 am %3 um %4</translation>
    </message>
    <message>
        <source>Bench %1 runs already elsewhere: one run for each bench.</source>
        <translation>Arbeitsplatz %1 läuft bereits anderswo: ein Lauf je Arbeitsplatz.</translation>
    </message>
    <message>
        <source>The labels of order %1 go into %2.</source>
        <translation>Die Etiketten der Bestellung %1 kommen in %2.</translation>
    </message>
    <message>
        <source>%1 and %2 on %3 at %4</source>
        <translation>%1 und %2 am %3 um %4</translation>
    </message>
    <message>
        <source>the document is empty</source>
        <translation>das Dokument ist leer</translation>
    </message>
    <message>
        <source>the document root must not be followed by other values</source>
        <translation>auf die Wurzel des Dokuments dürfen keine weiteren Werte folgen</translation>
    </message>
    <message>
        <source>invalid value</source>
        <translation>ungültiger Wert</translation>
    </message>
    <message>
        <source>missing a name for object member</source>
        <translation>einem Objektelement fehlt der Name</translation>
    </message>
    <message>
        <source>missing a colon after a name of object member</source>
        <translation>nach dem Namen eines Objektelements fehlt ein Doppelpunkt</translation>
    </message>
    <message>
        <source>missing a comma or &apos;}&apos; after an object member</source>
        <translation>nach einem Objektelement fehlt ein Komma oder &apos;}&apos;</translation>
    </message>
    <message>
        <source>missing a comma or &apos;]&apos; after an array element</source>
        <translation>nach einem Listenelement fehlt ein Komma oder &apos;]&apos;</translation>
    </message>
    <message>
        <source>incorrect hex digit after \u escape in string</source>
        <translation>falsche Hexadezimalziffer nach \u in einer Zeichenkette</translation>
    </message>
    <message>
        <source>the surrogate pair in string is invalid</source>
        <translation>das Surrogatpaar in einer Zeichenkette ist ungültig</translation>
    </message>
    <message>
        <source>invalid escape character in string</source>
        <translation>ungültiges Escape-Zeichen in einer Zeichenkette</translation>
    </message>
    <message>
        <source>missing a closing quotation mark in string</source>
        <translation>einer Zeichenkette fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>invalid encoding in string</source>
        <translation>ungültige Kodierung in einer Zeichenkette</translation>
    </message>
    <message>
        <source>number too big to be stored in double</source>
        <translation>Zahl zu groß für eine Gleitkommazahl (double)</translation>
    </message>
    <message>
        <source>miss fraction part in number</source>
        <translation>einer Zahl fehlen die Nachkommastellen</translation>
    </message>
    <message>
        <source>miss exponent in number</source>
        <translation>einer Zahl fehlt der Exponent</translation>
    </message>
    <message>
        <source>terminate parsing due to Handler error</source>
        <translation>Lesen wegen eines Fehlers der Verarbeitung abgebrochen</translation>
    </message>
    <message>
        <source>unspecific syntax error</source>
        <translation>unbestimmter Syntaxfehler</translation>
    </message>
    <message>
        <source>The shop holds no order named %1.</source>
        <translation>Die Werkstatt hat keine Bestellung namens %1.</translation>
    </message>
    <message>
        <source>The rows of order %1 in the shop are not numbered 1 to N.</source>
        <translation>Die Zeilen der Bestellung %1 in der Werkstatt sind nicht von 1 bis N nummeriert.</translation>
    </message>
    <message>
        <source>The shop holds an image that is not 256 bytes long.</source>
        <translation>Die Werkstatt hat ein Abbild, das nicht 256 Bytes lang ist.</translation>
    </message>
    <message>
        <source>The shop holds a row in the state &quot;%1&quot;, which this program does not know.</source>
        <translation>Die Werkstatt hat eine Zeile im Zustand „%1“, den dieses Programm nicht kennt.</translation>
    </message>
    <message>
        <source>The shop database has no tables of this program yet: %1.</source>
        <translation>Die Datenbank der Werkstatt hat noch keine Tabellen dieses Programms: %1.</translation>
    </message>
    <message>
        <source>The shop database has the tables of version %1; this program works with version %2: update this program on this bench.</source>
        <translation>Die Datenbank der Werkstatt hat die Tabellen der Version %1; dieses Programm arbeitet mit Version %2: aktualisieren Sie dieses Programm an diesem Arbeitsplatz.</translation>
    </message>
    <message>
        <source>The shop database has the tables of version %1; this program works with version %2: %3 to update them.</source>
        <translation>Die Datenbank der Werkstatt hat die Tabellen der Version %1; dieses Programm arbeitet mit Version %2: %3, um sie zu aktualisieren.</translation>
    </message>
    <message>
        <source>run &apos;ktx37ctl shop init&apos; with the shop&apos;s address as the database&apos;s owner</source>
        <translation>führen Sie &apos;ktx37ctl shop init&apos; mit der Adresse der Werkstatt als Eigentümer der Datenbank aus</translation>
    </message>
    <message>
        <source>The shop database cannot be reached: %1</source>
        <translation>Die Datenbank der Werkstatt ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The shop database reports an error: %1</source>
        <translation>Die Datenbank der Werkstatt meldet einen Fehler: %1</translation>
    </message>
    <message>
        <source>The shop database reports an error: %1 (SQLSTATE %2)</source>
        <translation>Die Datenbank der Werkstatt meldet einen Fehler: %1 (SQLSTATE %2)</translation>
    </message>
    <message>
        <source>libpq cannot read the shop&apos;s address (not shown: it may hold a password); see libpq&apos;s connection strings</source>
        <translation>libpq kann die Adresse der Werkstatt nicht lesen (nicht angezeigt: sie kann ein Passwort enthalten); siehe die Verbindungszeichenfolgen von libpq</translation>
    </message>
    <message>
        <source>capcode %1</source>
        <translation>RIC %1</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Listenzeile</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 Baud</translation>
    </message>
    <message>
        <source>capcode %1</source>
        <translation>RIC %1</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>Baud</translation>
    </message>
</context>
<context>
    <name>PlanDialog</name>
    <message>
        <source>New Job From A Plan</source>
        <translation>Neuer Auftrag aus einem Plan</translation>
    </message>
    <message>
        <source>&amp;First capcode:</source>
        <translation>&amp;Erster RIC:</translation>
    </message>
    <message>
        <source>8 keeps every pager in the same frame</source>
        <translation>8 hält alle Pager im selben Rahmen (Frame)</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <translation>&amp;Schritt:</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Anzahl:</translation>
    </message>
</context>
<context>
    <name>RecordColumn</name>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>capcodes.1.capcode</source>
        <translation>RIC 1</translation>
    </message>
    <message>
        <source>capcodes.1.enabled</source>
        <translation>RIC 1 aktiv</translation>
    </message>
    <message>
        <source>capcodes.2.capcode</source>
        <translation>RIC 2</translation>
    </message>
    <message>
        <source>capcodes.2.enabled</source>
        <translation>RIC 2 aktiv</translation>
    </message>
    <message>
        <source>capcodes.3.capcode</source>
        <translation>RIC 3</translation>
    </message>
    <message>
        <source>capcodes.3.enabled</source>
        <translation>RIC 3 aktiv</translation>
    </message>
    <message>
        <source>capcodes.4.capcode</source>
        <translation>RIC 4</translation>
    </message>
    <message>
        <source>capcodes.4.enabled</source>
        <translation>RIC 4 aktiv</translation>
    </message>
    <message>
        <source>frequency_hz</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>band_name</source>
        <translation>Frequenzbereich</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
</context>
<context>
    <name>RecordDialog</name>
    <message>
        <source>%1 line</source>
        <translation>%1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>%1 of %2 line</source>
        <translation>%1 von %2 Zeile</translation>
    </message>
    <message>
        <source>%1 of %2 lines</source>
        <translation>%1 von %2 Zeilen</translation>
    </message>
    <message>
        <source>The record cannot be read: %1</source>
        <translation>Das Protokoll kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Programming Record</source>
        <translation>Programmierprotokoll</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Find capcode or text</source>
        <translation>RIC oder Text suchen</translation>
    </message>
</context>
</TS>
