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
        <translation>Aus dem &amp;Betrieb öffnen...</translation>
    </message>
    <message>
        <source>Order %1 — shop %2</source>
        <translation>Bestellung %1 — Betrieb %2</translation>
    </message>
    <message>
        <source>Done %1   Failed %2   Under way %3   To do %4</source>
        <translation>Erledigt %1   Fehlgeschlagen %2   In Arbeit %3   Offen %4</translation>
    </message>
    <message>
        <source>Shop &amp;Address...</source>
        <translation>Betriebs&amp;adresse...</translation>
    </message>
    <message>
        <source>Shop Address</source>
        <translation>Betriebsadresse</translation>
    </message>
    <message>
        <source>The shop&apos;s &amp;database (libpq address):</source>
        <translation>&amp;Datenbank des Betriebs (libpq-Adresse):</translation>
    </message>
    <message>
        <source>%1 — %2: done %3, failed %4, under way %5, to do %6</source>
        <translation>%1 — %2: erledigt %3, fehlgeschlagen %4, in Arbeit %5, offen %6</translation>
    </message>
    <message>
        <source>Open From Shop</source>
        <translation>Aus dem Betrieb öffnen</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>Bes&amp;tellung:</translation>
    </message>
    <message>
        <source>No row is left to do here: %1 under way on other benches.</source>
        <translation>Hier ist keine Zeile mehr offen: %1 an anderen Arbeitsplätzen in Arbeit.</translation>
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
        <source>The shop&apos;s address is not kept: it holds a password. Put the password in libpq&apos;s password file (.pgpass) and type the address without it.</source>
        <translation>Die Adresse des Betriebs wird nicht gespeichert: sie enthält ein Passwort. Legen Sie das Passwort in der Passwortdatei von libpq (.pgpass) ab und geben Sie die Adresse ohne Passwort ein.</translation>
    </message>
    <message>
        <source>The shop holds no orders.</source>
        <translation>Der Betrieb hat keine Bestellungen.</translation>
    </message>
    <message>
        <source>No row is left to do; %1 rows are under way on other benches.</source>
        <translation>Keine Zeile mehr offen; %1 Zeilen sind an anderen Arbeitsplätzen in Arbeit.</translation>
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
