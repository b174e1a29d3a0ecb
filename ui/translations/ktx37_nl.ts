<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About </source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KTX37 Pager Programmer</source>
        <translation>KTX37 Pagerprogrammering</translation>
    </message>
</context>
<context>
    <name>CalcDialog</name>
    <message>
        <source>Please input 1st Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>Voer de 1e capcode in (7 cijfers, 8 t/m 2097151)</translation>
    </message>
    <message>
        <source>Caculate Auto Increase %1</source>
        <translation>Ophogen met %1 berekenen</translation>
    </message>
    <message>
        <source>1st Decimal Address</source>
        <translation>1e capcode (dec.)</translation>
    </message>
    <message>
        <source>Increase No.</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Result Address</source>
        <translation>Uitkomst</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Invullen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Tone 1</source>
        <translation>Toon 1</translation>
    </message>
    <message>
        <source>Tone 2</source>
        <translation>Toon 2</translation>
    </message>
    <message>
        <source>Tone 3</source>
        <translation>Toon 3</translation>
    </message>
    <message>
        <source>Tone 4</source>
        <translation>Toon 4</translation>
    </message>
    <message>
        <source>Tone 5</source>
        <translation>Toon 5</translation>
    </message>
    <message>
        <source>Tone 6</source>
        <translation>Toon 6</translation>
    </message>
    <message>
        <source>Tone 7</source>
        <translation>Toon 7</translation>
    </message>
    <message>
        <source>Tone 8</source>
        <translation>Toon 8</translation>
    </message>
    <message>
        <source>Music 1</source>
        <translation>Lied 1</translation>
    </message>
    <message>
        <source>Music 2</source>
        <translation>Lied 2</translation>
    </message>
    <message>
        <source>Music 3</source>
        <translation>Lied 3</translation>
    </message>
    <message>
        <source>Music 4</source>
        <translation>Lied 4</translation>
    </message>
    <message>
        <source>Music 5</source>
        <translation>Lied 5</translation>
    </message>
    <message>
        <source>Music 6</source>
        <translation>Lied 6</translation>
    </message>
    <message>
        <source>Music 7</source>
        <translation>Lied 7</translation>
    </message>
    <message>
        <source>Music 8</source>
        <translation>Lied 8</translation>
    </message>
    <message>
        <source>Music 9</source>
        <translation>Lied 9</translation>
    </message>
    <message>
        <source>Music 10</source>
        <translation>Lied 10</translation>
    </message>
    <message>
        <source>Music 11</source>
        <translation>Lied 11</translation>
    </message>
    <message>
        <source>Music 12</source>
        <translation>Lied 12</translation>
    </message>
    <message>
        <source>Music 13</source>
        <translation>Lied 13</translation>
    </message>
    <message>
        <source>Music 14</source>
        <translation>Lied 14</translation>
    </message>
    <message>
        <source>Music 15</source>
        <translation>Lied 15</translation>
    </message>
    <message>
        <source>Music 16</source>
        <translation>Lied 16</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Batlow</source>
        <translation>Batterij</translation>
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
        <translation>Model</translation>
    </message>
    <message>
        <source>Range Of Frequency</source>
        <translation>Frequentieband</translation>
    </message>
    <message>
        <source>MUTL:</source>
        <translation>MUTL:</translation>
    </message>
    <message>
        <source>Frequency Of Pager</source>
        <translation>Frequentie pager</translation>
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
        <translation>POCSAG-baudrate</translation>
    </message>
    <message>
        <source>1st Decimal Address</source>
        <translation>1e capcode (dec.)</translation>
    </message>
    <message>
        <source>1st Capcode Enable</source>
        <translation>1e capcode aan</translation>
    </message>
    <message>
        <source>2nd Decimal Address</source>
        <translation>2e capcode (dec.)</translation>
    </message>
    <message>
        <source>2nd Capcode Enable</source>
        <translation>2e capcode aan</translation>
    </message>
    <message>
        <source>3rd Decimal Address</source>
        <translation>3e capcode (dec.)</translation>
    </message>
    <message>
        <source>3rd Capcode Enable</source>
        <translation>3e capcode aan</translation>
    </message>
    <message>
        <source>4th Decimal Address</source>
        <translation>4e capcode (dec.)</translation>
    </message>
    <message>
        <source>4th Capcode Enable</source>
        <translation>4e capcode aan</translation>
    </message>
    <message>
        <source>Air Command For Power OFF</source>
        <translation>Uitschakelen via zender</translation>
    </message>
    <message>
        <source>Low Battery Alter Gap</source>
        <translation>Batterijalarm</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Buiten bereik</translation>
    </message>
    <message>
        <source>Sequential Lock Gap</source>
        <translation>Herhalingsblokkade</translation>
    </message>
    <message>
        <source>Pager Signal Polarity</source>
        <translation>Signaalpolariteit</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <translation>Trillen</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Piep</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Music Type</source>
        <translation>Melodie</translation>
    </message>
    <message>
        <source>Music Time</source>
        <translation>Toonduur</translation>
    </message>
    <message>
        <source>Flash Length</source>
        <translation>Knipperduur</translation>
    </message>
    <message>
        <source>Vibrate Then Beep</source>
        <translation>Trillen, dan piep</translation>
    </message>
    <message>
        <source>Tone Of Fun. Bit</source>
        <translation>Toon functiebit</translation>
    </message>
    <message>
        <source>Power On:</source>
        <translation>Aanzetten:</translation>
    </message>
    <message>
        <source>Out Of Range</source>
        <translation>Buiten bereik</translation>
    </message>
    <message>
        <source>Capcode #1:</source>
        <translation>Capcode 1:</translation>
    </message>
    <message>
        <source>Capcode #2:</source>
        <translation>Capcode 2:</translation>
    </message>
    <message>
        <source>Capcode #3:</source>
        <translation>Capcode 3:</translation>
    </message>
    <message>
        <source>Capcode #4:</source>
        <translation>Capcode 4:</translation>
    </message>
    <message>
        <source>Battery  Low:</source>
        <translation>Batterij leeg:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uit</translation>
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
        <translation>Normaal</translation>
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
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Capcode(Address)</source>
        <translation>Capcode (adres)</translation>
    </message>
    <message>
        <source>Please input 1st Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>Voer de 1e capcode in (7 cijfers, 8 t/m 2097151)</translation>
    </message>
    <message>
        <source>Please input 2nd Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>Voer de 2e capcode in (7 cijfers, 8 t/m 2097151)</translation>
    </message>
    <message>
        <source>Please input 3rd Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>Voer de 3e capcode in (7 cijfers, 8 t/m 2097151)</translation>
    </message>
    <message>
        <source>Please input 4th Capcode( 7 Dec digits between 8 and 2097151 )</source>
        <translation>Voer de 4e capcode in (7 cijfers, 8 t/m 2097151)</translation>
    </message>
    <message>
        <source>Enable or disable the 1st Capcode( address )</source>
        <translation>1e capcode aan- of uitzetten</translation>
    </message>
    <message>
        <source>Enable or disable the 2nd Capcode( address )</source>
        <translation>2e capcode aan- of uitzetten</translation>
    </message>
    <message>
        <source>Enable or disable the 3rd Capcode( address )</source>
        <translation>3e capcode aan- of uitzetten</translation>
    </message>
    <message>
        <source>Enable or disable the 4th Capcode( address )</source>
        <translation>4e capcode aan- of uitzetten</translation>
    </message>
    <message>
        <source>Calculate...</source>
        <translation>Berekenen...</translation>
    </message>
    <message>
        <source>From 1st Capcode</source>
        <translation>Uit 1e capcode</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>When out of range for the time selected,the Out-of-Range indicator displays on the pager LCD and an alert is generated</source>
        <translation>Is de pager de gekozen tijd buiten bereik, dan toont het display het symbool ‘buiten bereik’ en volgt een alarm</translation>
    </message>
    <message>
        <source>The pager ignores duplicate transmissions that occur within the selected time period</source>
        <translation>De pager negeert herhalingen van hetzelfde bericht binnen de gekozen tijd</translation>
    </message>
    <message>
        <source>The pager emits an alert when it enters a low-battery contion for the selected time</source>
        <translation>De pager waarschuwt als de batterij de gekozen tijd bijna leeg is</translation>
    </message>
    <message>
        <source>Enable to use air command to disable to receive message</source>
        <translation>De pager kan via een zenderopdracht worden uitgeschakeld en ontvangt dan geen berichten</translation>
    </message>
    <message>
        <source>Auto Increase After Write</source>
        <translation>Automatisch ophogen na schrijven</translation>
    </message>
    <message>
        <source>1st Capcode Auto Increase</source>
        <translation>1e capcode automatisch</translation>
    </message>
    <message>
        <source>1st capcode always increments by one after writed</source>
        <translation>De 1e capcode wordt na elke keer schrijven met de gekozen stap opgehoogd</translation>
    </message>
    <message>
        <source>2rd Capcode Auto Increase</source>
        <translation>2e capcode automatisch</translation>
    </message>
    <message>
        <source>2nd capcode always increments by one after writed</source>
        <translation>De 2e capcode wordt na elke keer schrijven met één opgehoogd</translation>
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
        <translation>Quillmarsh KTX37 Pagerprogrammering V%1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Keep A Copy Before Write</source>
        <translation>Kopie bewaren vóór schrijven</translation>
    </message>
    <message>
        <source>Programming Record...</source>
        <translation>Programmeerlogboek...</translation>
    </message>
    <message>
        <source>Program A List...</source>
        <translation>Lijst programmeren...</translation>
    </message>
    <message>
        <source>Code and Features</source>
        <translation>Codes en functies</translation>
    </message>
    <message>
        <source>Music and Tone</source>
        <translation>Signalen en tonen</translation>
    </message>
    <message>
        <source>Modify Mode</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Write Mode</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Please insert a number between 000 to 63 or 999 for continue.</source>
        <translation>Voer een getal van 00 t/m 63 in, of 999 voor continu.</translation>
    </message>
    <message>
        <source>Please insert a number between 000 to 127 or 999 for continue.</source>
        <translation>Voer een getal van 000 t/m 127 in, of 999 voor continu.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>Power On &amp;&amp; Out Of Range Alert</source>
        <translation>Alarm bij aanzetten &amp;&amp; buiten bereik</translation>
    </message>
    <message>
        <source>Capcode &amp;&amp; Battery Low Alert</source>
        <translation>Alarm bij capcode &amp;&amp; batterij leeg</translation>
    </message>
    <message>
        <source>Flash Length:</source>
        <translation>Knipperduur:</translation>
    </message>
    <message>
        <source>Alert and Battery Low</source>
        <translation>Alarm en batterij</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Tabelbestanden (*.tbl)</translation>
    </message>
    <message>
        <source>The frequency in units of 10 Hz: 15300000 is 153 MHz</source>
        <translation>De frequentie in eenheden van 10 Hz: 15300000 is 153 MHz</translation>
    </message>
    <message>
        <source>Works out the 1st capcode a number of automatic increases ahead</source>
        <translation>Berekent de 1e capcode een aantal automatische ophogingen vooruit</translation>
    </message>
    <message>
        <source>The 2nd capcode follows the 1st: 1000000 more or less, plus 8</source>
        <translation>De 2e capcode volgt de 1e: 1000000 meer of minder, plus 8</translation>
    </message>
    <message>
        <source>Step of the 1st capcode</source>
        <translation>Stap van de 1e capcode</translation>
    </message>
    <message>
        <source>1 or 8: 8 keeps every pager in the same frame</source>
        <translation>1 of 8: 8 houdt elke pager in hetzelfde frame</translation>
    </message>
    <message>
        <source>Channel spacing</source>
        <translation>Kanaalafstand</translation>
    </message>
    <message>
        <source>Auto Increase</source>
        <translation>Automatisch ophogen</translation>
    </message>
    <message>
        <source>Shows the page %1</source>
        <translation>Toont de pagina ‘%1’</translation>
    </message>
    <message>
        <source>Pager settings</source>
        <translation>Instellingen van de pager</translation>
    </message>
    <message>
        <source>Mode now: %1</source>
        <translation>Huidige modus: %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Capcode 1st</source>
        <translation>1e capcode</translation>
    </message>
    <message>
        <source>Capcode 2nd</source>
        <translation>2e capcode</translation>
    </message>
    <message>
        <source>Capcode 3rd</source>
        <translation>3e capcode</translation>
    </message>
    <message>
        <source>Capcode 4th</source>
        <translation>4e capcode</translation>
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
        <translation>Pager programmeren</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>JobWindow</name>
    <message>
        <source>failed: %1</source>
        <translation>mislukt: %1</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klaar</translation>
    </message>
    <message>
        <source>under way</source>
        <translation>bezig</translation>
    </message>
    <message>
        <source>to do</source>
        <translation>te doen</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Capcode 1</source>
        <translation>Capcode 1</translation>
    </message>
    <message>
        <source>Capcode 2</source>
        <translation>Capcode 2</translation>
    </message>
    <message>
        <source>Capcode 3</source>
        <translation>Capcode 3</translation>
    </message>
    <message>
        <source>Capcode 4</source>
        <translation>Capcode 4</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Program A List</source>
        <translation>Lijst programmeren</translation>
    </message>
    <message>
        <source>New From &amp;List...</source>
        <translation>Nieuw uit &amp;lijst...</translation>
    </message>
    <message>
        <source>New From &amp;Plan...</source>
        <translation>Nieuw uit &amp;plan...</translation>
    </message>
    <message>
        <source>&amp;Open Job...</source>
        <translation>Opdracht &amp;openen...</translation>
    </message>
    <message>
        <source>Program &amp;Next</source>
        <translation>&amp;Volgende programmeren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Job %1 — %2</source>
        <translation>Opdracht %1 — %2</translation>
    </message>
    <message>
        <source>No job open: make one from a list or a plan, or open one.</source>
        <translation>Geen opdracht geopend: maak er een uit een lijst of een plan, of open er een.</translation>
    </message>
    <message>
        <source>Every pager of this job is done.</source>
        <translation>Alle pagers van deze opdracht zijn klaar.</translation>
    </message>
    <message>
        <source>Next: row %1</source>
        <translation>Volgende: rij %1</translation>
    </message>
    <message>
        <source>Done %1   Failed %2   To do %3</source>
        <translation>Klaar %1   Mislukt %2   Te doen %3</translation>
    </message>
    <message>
        <source>PDF file beside the job</source>
        <translation>PDF-bestand naast de opdracht</translation>
    </message>
    <message>
        <source>Print &amp;labels</source>
        <translation>&amp;Etiketten afdrukken</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Formaat:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Naar:</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAIL: %1</source>
        <translation>FOUT: %1</translation>
    </message>
    <message>
        <source>Order lists (*.csv *.txt);;All files (*)</source>
        <translation>Orderlijsten (*.csv *.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Jobs (*%1)</source>
        <translation>Opdrachten (*%1)</translation>
    </message>
    <message>
        <source>Problems of the order</source>
        <translation>Problemen van de bestelling</translation>
    </message>
    <message>
        <source>Pagers of the job</source>
        <translation>Pagers van de opdracht</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Werkplek</translation>
    </message>
    <message>
        <source>Open From &amp;Shop...</source>
        <translation>Uit &amp;werkplaats openen...</translation>
    </message>
    <message>
        <source>Order %1 — shop %2</source>
        <translation>Bestelling %1 — werkplaats %2</translation>
    </message>
    <message>
        <source>Done %1   Failed %2   Under way %3   To do %4</source>
        <translation>Klaar %1   Mislukt %2   Bezig %3   Te doen %4</translation>
    </message>
    <message>
        <source>Shop &amp;Address...</source>
        <translation>Werkplaats&amp;adres...</translation>
    </message>
    <message>
        <source>Shop Address</source>
        <translation>Werkplaatsadres</translation>
    </message>
    <message>
        <source>The shop&apos;s &amp;database (libpq address):</source>
        <translation>&amp;Database van de werkplaats (libpq-adres):</translation>
    </message>
    <message>
        <source>%1 — %2: done %3, failed %4, under way %5, to do %6</source>
        <translation>%1 — %2: klaar %3, mislukt %4, bezig %5, te doen %6</translation>
    </message>
    <message>
        <source>Open From Shop</source>
        <translation>Uit werkplaats openen</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;Bestelling:</translation>
    </message>
    <message>
        <source>No row is left to do here: %1 under way on other benches.</source>
        <translation>Hier is geen rij meer te doen: %1 bezig op andere werkplekken.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>pulled</source>
        <translation>naar bestand gehaald</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>Delivery list: %1</source>
        <translation>Leverlijst: %1</translation>
    </message>
    <message>
        <source>Done: %1    Failed: %2    To do: %3</source>
        <translation>Klaar: %1    Mislukt: %2    Te doen: %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <comment>the date on a label</comment>
        <translation>dd-MM-yyyy</translation>
    </message>
    <message>
        <source>Row %1 · %2</source>
        <translation>Rij %1 · %2</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>This file is not exit!</source>
        <translation>Dit bestand bestaat niet!</translation>
    </message>
    <message>
        <source>This file is arealy exist ! <byte value="xd"/>
Are you sure overwrite this file?</source>
        <translation>Dit bestand bestaat al!<byte value="xd"/>
Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>The [%1] is not correct format, the file will discard !</source>
        <translation>[%1] is geen geldig tabelbestand en wordt genegeerd!</translation>
    </message>
    <message>
        <source>The Vibrate Then Beep will be disable ! Are you sure ?</source>
        <translation>‘Trillen, dan piep’ wordt uitgezet! Doorgaan?</translation>
    </message>
    <message>
        <source>The Music Type will change to Tone 1 ! Are you sure ?</source>
        <translation>De melodie wordt ‘Toon 1’! Doorgaan?</translation>
    </message>
    <message>
        <source>Check Target Board</source>
        <translation>Zoek apparaat</translation>
    </message>
    <message>
        <source>Reading Now.......</source>
        <translation>Lezen ......</translation>
    </message>
    <message>
        <source>Writing Now.......</source>
        <translation>Schrijven ....</translation>
    </message>
    <message>
        <source>Verifying Now.....</source>
        <translation>Controle ....</translation>
    </message>
    <message>
        <source>The Board is not responding!</source>
        <translation>Het programmeerapparaat antwoordt niet!</translation>
    </message>
    <message>
        <source>Read Error !</source>
        <translation>Leesfout!</translation>
    </message>
    <message>
        <source>Write Error !</source>
        <translation>Schrijffout!</translation>
    </message>
    <message>
        <source>Verify Error!</source>
        <translation>Controle mislukt!</translation>
    </message>
    <message>
        <source>Verify Success!</source>
        <translation>Controle geslaagd!</translation>
    </message>
    <message>
        <source>The line trace %1 cannot be written: %2. Going on without it.</source>
        <translation>Het lijnprotocol %1 kan niet worden geschreven: %2. Er wordt zonder verdergegaan.</translation>
    </message>
    <message>
        <source>Modify Mode can not write! Please check!</source>
        <translation>In de modus ‘Wijzigen’ wordt niet geschreven! Kies ‘Schrijven’.</translation>
    </message>
    <message>
        <source> 1st capcode : </source>
        <translation> 1e capcode : </translation>
    </message>
    <message>
        <source> 2nd capcode : </source>
        <translation> 2e capcode : </translation>
    </message>
    <message>
        <source>Please insert a number between 00 to 63 or 999 to continue.</source>
        <translation>Voer een getal van 00 t/m 63 in, of 999 voor continu.</translation>
    </message>
    <message>
        <source>Please insert a number between 000 to 127 or 999 to continue.</source>
        <translation>Voer een getal van 000 t/m 127 in, of 999 voor continu.</translation>
    </message>
    <message>
        <source>Please insert a numeric!</source>
        <translation>Voer een getal in!</translation>
    </message>
    <message>
        <source>Please insert a number between 9 to 2097151</source>
        <translation>Voer een getal van 9 t/m 2097151 in</translation>
    </message>
    <message>
        <source>Result Address must be a number between 9 to 2097151</source>
        <translation>De uitkomst moet tussen 9 en 2097151 liggen</translation>
    </message>
    <message>
        <source>Capcode %1 &gt; 2097151 so can not be increase!</source>
        <translation>Capcode %1 zou boven 2097151 komen en wordt niet opgehoogd!</translation>
    </message>
    <message>
        <source>The copy of the pager cannot be kept in %1: %2. Nothing was written.</source>
        <translation>De kopie van de pager kan niet in %1 worden bewaard: %2. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>The programming record %1 cannot be written: %2. Programming goes on without it.</source>
        <translation>Het programmeerlogboek %1 kan niet worden geschreven: %2. Er wordt zonder logboek verder geprogrammeerd.</translation>
    </message>
    <message>
        <source>Channel Spacing Error!</source>
        <translation>Frequentie past niet in de kanaalafstand!</translation>
    </message>
    <message>
        <source>Frequency setting error(%1 &lt; = Frequency &lt; =%2 )</source>
        <translation>Frequentie buiten het bereik (%1 &lt;= frequentie &lt;= %2)</translation>
    </message>
    <message>
        <source>Please insert a decimal numeric!</source>
        <translation>Voer een decimaal getal in!</translation>
    </message>
    <message>
        <source>The programmer shows the language chosen when it is started again.</source>
        <translation>De gekozen taal geldt vanaf de volgende start van het programma.</translation>
    </message>
    <message>
        <source>No job was made: the order has problems (listed in the window).</source>
        <translation>Geen opdracht gemaakt: de bestelling heeft problemen (staan in het venster).</translation>
    </message>
    <message>
        <source>The programming record shows these 1st capcodes as written to a pager before:
%1
Make the job with them anyway?</source>
        <translation>Volgens het programmeerlogboek zijn deze eerste capcodes al eerder in een pager geschreven:
%1
Toch een opdracht met deze capcodes maken?</translation>
    </message>
    <message>
        <source>These capcodes share their address codeword with the idle codeword, so such a pager alerts on an idle channel:
%1
Make the job with them anyway?</source>
        <translation>Het adrescodewoord van deze capcodes is het idle-codewoord; zo&apos;n pager alarmeert al op een leeg kanaal:
%1
Toch een opdracht met deze capcodes maken?</translation>
    </message>
    <message>
        <source>No job was made: %1</source>
        <translation>Geen opdracht gemaakt: %1</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>Can not open [%1]: %2</source>
        <translation>[%1] kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>Can not save [%1]: %2</source>
        <translation>[%1] kan niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>No pager was programmed: %1</source>
        <translation>Geen pager geprogrammeerd: %1</translation>
    </message>
    <message>
        <source>in use by %1 on %2 since %3</source>
        <translation>in gebruik door %1 op %2 sinds %3</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>in gebruik door een ander programma</translation>
    </message>
    <message>
        <source>The job %1 is %2; it can only be read.</source>
        <translation>De opdracht %1 is %2; hij kan alleen worden gelezen.</translation>
    </message>
    <message>
        <source>The job %1 cannot be locked (%2).</source>
        <translation>De opdracht %1 kan niet worden vergrendeld (%2).</translation>
    </message>
    <message>
        <source>The job %1 cannot be locked (%2: %3).</source>
        <translation>De opdracht %1 kan niet worden vergrendeld (%2: %3).</translation>
    </message>
    <message>
        <source>The job %1 cannot be locked: its file has %2 names (hard links), and each save would leave the other names with an old copy of the job. Keep one name and remove the others.</source>
        <translation>De opdracht %1 kan niet worden vergrendeld: het bestand heeft %2 namen (harde koppelingen), en elke keer opslaan zou onder de andere namen een oude versie van de opdracht achterlaten. Houd één naam en verwijder de andere.</translation>
    </message>
    <message>
        <source>%1

Program it anyway?</source>
        <translation>%1

Toch programmeren?</translation>
    </message>
    <message>
        <source>This pager is set for %1; the order is for %2</source>
        <translation>Deze pager is gebouwd voor %1; de bestelling is voor %2</translation>
    </message>
    <message>
        <source>This pager holds capcode %1, which the programming record shows as written to a pager on %2</source>
        <translation>Deze pager heeft capcode %1, die volgens het programmeerlogboek op %2 in een pager is geschreven</translation>
    </message>
    <message>
        <source>This pager was programmed as row %1 at %2</source>
        <translation>Deze pager is om %2 als rij %1 geprogrammeerd</translation>
    </message>
    <message>
        <source>This pager was programmed as row %1 on %2 at %3</source>
        <translation>Deze pager is op %2 om %3 als rij %1 geprogrammeerd</translation>
    </message>
    <message>
        <source>This pager was programmed as %1</source>
        <translation>Deze pager is geprogrammeerd als %1</translation>
    </message>
    <message>
        <source>order %1 row %2 on %3</source>
        <translation>bestelling %1 rij %2 op %3</translation>
    </message>
    <message>
        <source>another row</source>
        <translation>een andere rij</translation>
    </message>
    <message>
        <source>Row %1 of order %2 is not programmed: its capcode 1 %3 is given to %4 (shop register).</source>
        <translation>Rij %1 van bestelling %2 wordt niet geprogrammeerd: capcode 1 %3 ervan is toegewezen aan %4 (register van de werkplaats).</translation>
    </message>
    <message>
        <source>Order %1 was pulled into a job file on %2: it is programmed from that file until the file is pushed back.</source>
        <translation>Bestelling %1 is op %2 naar een opdrachtbestand gehaald: ze wordt uit dat bestand geprogrammeerd tot het bestand is teruggezet.</translation>
    </message>
    <message>
        <source>Row %1 is under way, and the pager on the board does not hold its image: its write may have begun on another pager.

Is this the pager that was being programmed as row %1?</source>
        <translation>Rij %1 is bezig, en de pager in het programmeerapparaat heeft haar beeld niet: het schrijven ervan is misschien in een andere pager begonnen.

Is dit de pager die als rij %1 werd geprogrammeerd?</translation>
    </message>
    <message>
        <source>Put back the pager that was being programmed as row %1: it may hold capcode %2.</source>
        <translation>Plaats de pager terug die als rij %1 werd geprogrammeerd: hij heeft misschien capcode %2.</translation>
    </message>
    <message>
        <source>This pager may hold capcode %1 now: keep it for the next try of row %2.</source>
        <translation>Deze pager heeft nu misschien capcode %1: bewaar hem voor de volgende poging van rij %2.</translation>
    </message>
    <message>
        <source>The job file %1 cannot be saved: %2. The run stops here.</source>
        <translation>Het opdrachtbestand %1 kan niet worden opgeslagen: %2. De run stopt hier.</translation>
    </message>
    <message>
        <source>The programming record %1 cannot be written: %2.</source>
        <translation>Het programmeerlogboek %1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>The programming record %1 cannot be written: %2. Row %3 is done; its line is added once the record can be written.</source>
        <translation>Het programmeerlogboek %1 kan niet worden geschreven: %2. Rij %3 is klaar; de regel ervan wordt toegevoegd zodra het logboek kan worden geschreven.</translation>
    </message>
    <message>
        <source>The programming record %1 cannot be written: %2. Row %3 is done without its line.</source>
        <translation>Het programmeerlogboek %1 kan niet worden geschreven: %2. Rij %3 is klaar zonder regel in het logboek.</translation>
    </message>
    <message>
        <source>The label of row %1 was not made: %2</source>
        <translation>Het etiket van rij %1 is niet gemaakt: %2</translation>
    </message>
    <message>
        <source>The labels left waiting by the last run were not made: %1</source>
        <translation>De etiketten die de vorige run liet wachten zijn niet gemaakt: %1</translation>
    </message>
    <message>
        <source>The label of row %1 is void: %2.</source>
        <translation>Het etiket van rij %1 is ongeldig: %2.</translation>
    </message>
    <message>
        <source>The label of row %1 (%2) is void: %3.</source>
        <translation>Het etiket van rij %1 (%2) is ongeldig: %3.</translation>
    </message>
    <message>
        <source>The label of order %1 row %2 (%3) is void: %4.</source>
        <translation>Het etiket van bestelling %1 rij %2 (%3) is ongeldig: %4.</translation>
    </message>
    <message>
        <source>its pager was programmed again as row %1 at %2</source>
        <translation>de pager ervan is opnieuw geprogrammeerd als rij %1 (%2)</translation>
    </message>
    <message>
        <source>its pager was programmed again as order %1 row %2 at %3 %4</source>
        <translation>de pager ervan is op %3 om %4 opnieuw als bestelling %1 rij %2 geprogrammeerd</translation>
    </message>
    <message>
        <source>the row is no longer under way on this bench</source>
        <translation>de rij is op deze werkplek niet meer bezig</translation>
    </message>
    <message>
        <source>the row is no longer under way on this bench (released meanwhile): its pager holds capcode %1</source>
        <translation>de rij is op deze werkplek niet meer bezig (intussen vrijgegeven): de pager ervan heeft capcode %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>Pager %1: %2</source>
        <translation>Pager %1: %2</translation>
    </message>
    <message>
        <source>it has no capcode 1</source>
        <translation>er staat geen capcode 1 in</translation>
    </message>
    <message>
        <source>capcode %1 &quot;%2&quot; is not a number</source>
        <translation>capcode %1 &quot;%2&quot; is geen getal</translation>
    </message>
    <message>
        <source>capcode %1 %2 is outside %3 to %4</source>
        <translation>capcode %1 %2 ligt niet tussen %3 en %4</translation>
    </message>
    <message>
        <source>capcode %1 %2 has the idle codeword as its address codeword: the pager would alert on an idle channel</source>
        <translation>capcode %1 %2 heeft het idle-codewoord als adrescodewoord: de pager zou op een leeg kanaal alarm geven</translation>
    </message>
    <message>
        <source>capcode %1 %2 has the idle codeword as its address codeword: the pager would alert on an idle channel; it is skipped</source>
        <translation>capcode %1 %2 heeft het idle-codewoord als adrescodewoord: de pager zou op een leeg kanaal alarm geven; hij wordt overgeslagen</translation>
    </message>
    <message>
        <source>capcode 1 %1 was written OK to a pager on %2 (programming record)</source>
        <translation>capcode 1 %1 is op %2 goed in een pager geschreven (programmeerlogboek)</translation>
    </message>
    <message>
        <source>capcode 1 %1 is also on line %2: two pagers would receive each other&apos;s messages</source>
        <translation>capcode 1 %1 staat ook op regel %2: twee pagers zouden elkaars berichten ontvangen</translation>
    </message>
    <message>
        <source>capcode 1 %1 is also %2: every pager that has it receives this pager&apos;s messages</source>
        <translation>capcode 1 %1 is ook %2: elke pager met deze capcode ontvangt de berichten van deze pager</translation>
    </message>
    <message>
        <source>capcode %1 of the template</source>
        <translation>capcode %1 van de sjabloon</translation>
    </message>
    <message>
        <source>capcode %1 on line %2</source>
        <translation>capcode %1 op regel %2</translation>
    </message>
    <message>
        <source>the first capcode %1 is outside %2 to %3</source>
        <translation>de eerste capcode %1 ligt niet tussen %2 en %3</translation>
    </message>
    <message>
        <source>the step must be 1 or more</source>
        <translation>de stap moet 1 of meer zijn</translation>
    </message>
    <message>
        <source>the step %1 is more than %2</source>
        <translation>de stap %1 is groter dan %2</translation>
    </message>
    <message>
        <source>the count must be 1 or more</source>
        <translation>het aantal moet 1 of meer zijn</translation>
    </message>
    <message>
        <source>the plan runs past %1: pager %2 would get %3</source>
        <translation>het plan loopt voorbij %1: pager %2 zou %3 krijgen</translation>
    </message>
    <message>
        <source>it was split into %1: run the parts instead</source>
        <translation>hij is opgesplitst in %1: voer in plaats daarvan de delen uit</translation>
    </message>
    <message>
        <source>it was pushed as %1: run the order from the shop instead</source>
        <translation>hij is overgezet als %1: voer in plaats daarvan de bestelling uit de werkplaats uit</translation>
    </message>
    <message>
        <source>a job is split into 2 parts or more</source>
        <translation>een opdracht wordt in 2 of meer delen opgesplitst</translation>
    </message>
    <message>
        <source>row %1 is under way: run the job on its bench first, which settles it from the pager on the board</source>
        <translation>rij %1 is bezig: voer eerst de opdracht uit op de eigen werkplek, die haar afhandelt aan de hand van de pager in het programmeerapparaat</translation>
    </message>
    <message>
        <source>%1 rows are left to do, too few for %2 parts</source>
        <translation>er zijn nog %1 rijen te doen, te weinig voor %2 delen</translation>
    </message>
    <message>
        <source>%1 No part was left.</source>
        <translation>%1 Er is geen deel bewaard.</translation>
    </message>
    <message>
        <source>The job %1 cannot be marked as split (%2): its parts were removed again, and the job is as it was.</source>
        <translation>De opdracht %1 kan niet als opgesplitst worden gemarkeerd (%2): de delen zijn weer verwijderd, en de opdracht is zoals hij was.</translation>
    </message>
    <message>
        <source>The job file %1 cannot be used: %2.</source>
        <translation>Het opdrachtbestand %1 is niet bruikbaar: %2.</translation>
    </message>
    <message>
        <source>The job file %1 cannot be opened.</source>
        <translation>Het opdrachtbestand %1 kan niet worden geopend.</translation>
    </message>
    <message>
        <source>The job file %1 cannot be read.</source>
        <translation>Het opdrachtbestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>This job was split into %1: program its parts.</source>
        <translation>Deze opdracht is opgesplitst in %1: programmeer de delen.</translation>
    </message>
    <message>
        <source>This job was pushed as %1: program the order from the shop.</source>
        <translation>Deze opdracht is overgezet als %1: programmeer de bestelling uit de werkplaats.</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>rij %1: %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 ontbreekt</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 is geen geheel getal</translation>
    </message>
    <message>
        <source>%1 is not text</source>
        <translation>%1 is geen tekst</translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation>%1 is niet true of false</translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation>%1 is geen lijst</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 is geen object</translation>
    </message>
    <message>
        <source>%1 holds something other than text</source>
        <translation>%1 bevat iets anders dan tekst</translation>
    </message>
    <message>
        <source>%1 has %2 hexadecimal digits, not %3</source>
        <translation>%1 heeft %2 hexadecimale cijfers in plaats van %3</translation>
    </message>
    <message>
        <source>%1 holds a character that is not a hexadecimal digit</source>
        <translation>%1 bevat een teken dat geen hexadecimaal cijfer is</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>is geen object</translation>
    </message>
    <message>
        <source>&quot;state&quot; is &quot;%1&quot;, not &quot;to do&quot;, &quot;under way&quot; or &quot;done&quot;</source>
        <translation>&quot;state&quot; is &quot;%1&quot;, niet &quot;to do&quot;, &quot;under way&quot; of &quot;done&quot;</translation>
    </message>
    <message>
        <source>&quot;line&quot; is %1, not a line number</source>
        <translation>&quot;line&quot; is %1, geen regelnummer</translation>
    </message>
    <message>
        <source>&quot;capcodes&quot; does not hold 4 entries</source>
        <translation>&quot;capcodes&quot; heeft geen 4 elementen</translation>
    </message>
    <message>
        <source>capcode %1 is %2, outside %3 to %4</source>
        <translation>capcode %1 is %2 en ligt niet tussen %3 en %4</translation>
    </message>
    <message>
        <source>capcode 1 is not given</source>
        <translation>capcode 1 ontbreekt</translation>
    </message>
    <message>
        <source>&quot;attempts&quot; is %1</source>
        <translation>&quot;attempts&quot; is %1</translation>
    </message>
    <message>
        <source>it is %1 without an image</source>
        <translation>hij is %1 zonder beeld</translation>
    </message>
    <message>
        <source>it is of format %1; this program reads format %2</source>
        <translation>het heeft formaat %1; dit programma leest formaat %2</translation>
    </message>
    <message>
        <source>&quot;split&quot; names no parts</source>
        <translation>&quot;split&quot; noemt geen delen</translation>
    </message>
    <message>
        <source>&quot;pushed&quot; names no order</source>
        <translation>&quot;pushed&quot; noemt geen bestelling</translation>
    </message>
    <message>
        <source>&quot;extra&quot; holds %1 values for %2 other columns</source>
        <translation>&quot;extra&quot; heeft %1 waarden voor %2 andere kolommen</translation>
    </message>
    <message>
        <source>rows %1 and %2 both have capcode 1 %3</source>
        <translation>rij %1 en %2 hebben allebei capcode 1 %3</translation>
    </message>
    <message>
        <source>it holds %1 MB of blank space from byte %2: it is damaged</source>
        <translation>het bevat vanaf byte %2 %1 MB lege ruimte: het is beschadigd</translation>
    </message>
    <message>
        <source>it holds more rows than there are capcodes (%1)</source>
        <translation>het bevat meer rijen dan er capcodes zijn (%1)</translation>
    </message>
    <message>
        <source>it is not JSON (text that is not UTF-8 at byte %1)</source>
        <translation>het is geen JSON (tekst die geen UTF-8 is bij byte %1)</translation>
    </message>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>het is geen JSON (%1 bij byte %2)</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>het is geen JSON-object</translation>
    </message>
    <message>
        <source>it is too large to be read on this PC</source>
        <translation>het is te groot om op deze pc te worden gelezen</translation>
    </message>
    <message>
        <source>the header names the column &quot;%1&quot; twice</source>
        <translation>de kopregel noemt de kolom &quot;%1&quot; twee keer</translation>
    </message>
    <message>
        <source>the header names no column &quot;capcode&quot; (or &quot;capcode1&quot;)</source>
        <translation>de kopregel noemt geen kolom &quot;capcode&quot; (of &quot;capcode1&quot;)</translation>
    </message>
    <message>
        <source>the file is not text (a CSV file in UTF-8 or Windows-1252 is expected)</source>
        <translation>het bestand is geen tekst (verwacht wordt een CSV-bestand in UTF-8 of Windows-1252)</translation>
    </message>
    <message>
        <source>it is not UTF-8, while the file is: the file mixes two encodings (save the list again as UTF-8)</source>
        <translation>ze is geen UTF-8, terwijl het bestand dat wel is: het bestand mengt twee coderingen (sla de lijst opnieuw op als UTF-8)</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>een hier geopend aanhalingsteken wordt nooit gesloten</translation>
    </message>
    <message>
        <source>it has more cells than the header names (a %1 in a text that is not quoted?)</source>
        <translation>ze heeft meer cellen dan de kopregel noemt (een %1 in een tekst zonder aanhalingstekens?)</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>The labels were not made: %1</source>
        <translation>De etiketten zijn niet gemaakt: %1</translation>
    </message>
    <message>
        <source>Some labels were not made: %1</source>
        <translation>Sommige etiketten zijn niet gemaakt: %1</translation>
    </message>
    <message>
        <source>The job file %1 cannot be saved: %2; its labels printed last will be printed again.</source>
        <translation>Het opdrachtbestand %1 kan niet worden opgeslagen: %2; de laatst gedrukte etiketten worden opnieuw gedrukt.</translation>
    </message>
    <message>
        <source>order %1 in the shop %2</source>
        <translation>bestelling %1 in de werkplaats %2</translation>
    </message>
    <message>
        <source>The shop&apos;s address is not kept: it holds a password. Put the password in libpq&apos;s password file (.pgpass) and type the address without it.</source>
        <translation>Het adres van de werkplaats wordt niet bewaard: het bevat een wachtwoord. Zet het wachtwoord in het wachtwoordbestand van libpq (.pgpass) en typ het adres zonder wachtwoord.</translation>
    </message>
    <message>
        <source>The shop holds no orders.</source>
        <translation>De werkplaats heeft geen bestellingen.</translation>
    </message>
    <message>
        <source>No row is left to do; %1 rows are under way on other benches.</source>
        <translation>Geen rij meer te doen; %1 rijen zijn bezig op andere werkplekken.</translation>
    </message>
    <message>
        <source>No row is left to do; 1 row is under way on another bench.</source>
        <translation>Geen rij meer te doen; 1 rij is bezig op een andere werkplek.</translation>
    </message>
    <message>
        <source>order %1 in the shop %2 on %3 at %4</source>
        <translation>bestelling %1 in de werkplaats %2 op %3 om %4</translation>
    </message>
    <message>
        <source>Bench %1 runs already elsewhere: one run for each bench.</source>
        <translation>Werkplek %1 loopt al elders: één run per werkplek.</translation>
    </message>
    <message>
        <source>The labels of order %1 go into %2.</source>
        <translation>De etiketten van bestelling %1 gaan naar %2.</translation>
    </message>
    <message>
        <source>%1 and %2 on %3 at %4</source>
        <translation>%1 en %2 op %3 om %4</translation>
    </message>
    <message>
        <source>the document is empty</source>
        <translation>het document is leeg</translation>
    </message>
    <message>
        <source>the document root must not be followed by other values</source>
        <translation>na de wortel van het document mogen geen andere waarden volgen</translation>
    </message>
    <message>
        <source>invalid value</source>
        <translation>ongeldige waarde</translation>
    </message>
    <message>
        <source>missing a name for object member</source>
        <translation>een objectlid mist een naam</translation>
    </message>
    <message>
        <source>missing a colon after a name of object member</source>
        <translation>na de naam van een objectlid ontbreekt een dubbele punt</translation>
    </message>
    <message>
        <source>missing a comma or &apos;}&apos; after an object member</source>
        <translation>na een objectlid ontbreekt een komma of &apos;}&apos;</translation>
    </message>
    <message>
        <source>missing a comma or &apos;]&apos; after an array element</source>
        <translation>na een element van een lijst ontbreekt een komma of &apos;]&apos;</translation>
    </message>
    <message>
        <source>incorrect hex digit after \u escape in string</source>
        <translation>onjuist hexadecimaal cijfer na \u in een tekenreeks</translation>
    </message>
    <message>
        <source>the surrogate pair in string is invalid</source>
        <translation>het surrogaatpaar in een tekenreeks is ongeldig</translation>
    </message>
    <message>
        <source>invalid escape character in string</source>
        <translation>ongeldig escapeteken in een tekenreeks</translation>
    </message>
    <message>
        <source>missing a closing quotation mark in string</source>
        <translation>een tekenreeks mist het afsluitende aanhalingsteken</translation>
    </message>
    <message>
        <source>invalid encoding in string</source>
        <translation>ongeldige codering in een tekenreeks</translation>
    </message>
    <message>
        <source>number too big to be stored in double</source>
        <translation>getal te groot voor een drijvendekommagetal (double)</translation>
    </message>
    <message>
        <source>miss fraction part in number</source>
        <translation>een getal mist de decimalen</translation>
    </message>
    <message>
        <source>miss exponent in number</source>
        <translation>een getal mist de exponent</translation>
    </message>
    <message>
        <source>terminate parsing due to Handler error</source>
        <translation>lezen afgebroken door een fout in de verwerking</translation>
    </message>
    <message>
        <source>unspecific syntax error</source>
        <translation>onbepaalde syntaxisfout</translation>
    </message>
    <message>
        <source>The shop holds no order named %1.</source>
        <translation>De werkplaats heeft geen bestelling met de naam %1.</translation>
    </message>
    <message>
        <source>The rows of order %1 in the shop are not numbered 1 to N.</source>
        <translation>De rijen van bestelling %1 in de werkplaats zijn niet genummerd van 1 tot N.</translation>
    </message>
    <message>
        <source>The shop holds an image that is not 256 bytes long.</source>
        <translation>De werkplaats heeft een beeld dat niet 256 bytes lang is.</translation>
    </message>
    <message>
        <source>The shop holds a row in the state &quot;%1&quot;, which this program does not know.</source>
        <translation>De werkplaats heeft een rij in de toestand &quot;%1&quot;, die dit programma niet kent.</translation>
    </message>
    <message>
        <source>The shop database has no tables of this program yet: %1.</source>
        <translation>De database van de werkplaats heeft nog geen tabellen van dit programma: %1.</translation>
    </message>
    <message>
        <source>The shop database has the tables of version %1; this program works with version %2: update this program on this bench.</source>
        <translation>De database van de werkplaats heeft de tabellen van versie %1; dit programma werkt met versie %2: werk dit programma op deze werkplek bij.</translation>
    </message>
    <message>
        <source>The shop database has the tables of version %1; this program works with version %2: %3 to update them.</source>
        <translation>De database van de werkplaats heeft de tabellen van versie %1; dit programma werkt met versie %2: %3 om ze bij te werken.</translation>
    </message>
    <message>
        <source>run &apos;ktx37ctl shop init&apos; with the shop&apos;s address as the database&apos;s owner</source>
        <translation>voer &apos;ktx37ctl shop init&apos; uit met het adres van de werkplaats als eigenaar van de database</translation>
    </message>
    <message>
        <source>The shop database cannot be reached: %1</source>
        <translation>De database van de werkplaats is niet bereikbaar: %1</translation>
    </message>
    <message>
        <source>The shop database reports an error: %1</source>
        <translation>De database van de werkplaats meldt een fout: %1</translation>
    </message>
    <message>
        <source>The shop database reports an error: %1 (SQLSTATE %2)</source>
        <translation>De database van de werkplaats meldt een fout: %1 (SQLSTATE %2)</translation>
    </message>
    <message>
        <source>libpq cannot read the shop&apos;s address (not shown: it may hold a password); see libpq&apos;s connection strings</source>
        <translation>libpq kan het adres van de werkplaats niet lezen (niet getoond: het kan een wachtwoord bevatten); zie de verbindingsreeksen van libpq</translation>
    </message>
    <message>
        <source>capcode %1</source>
        <translation>capcode %1</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>row</source>
        <translation>rij</translation>
    </message>
    <message>
        <source>line</source>
        <translation>regel</translation>
    </message>
    <message>
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tijd</translation>
    </message>
    <message>
        <source>port</source>
        <translation>poort</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 baud</translation>
    </message>
    <message>
        <source>capcode %1</source>
        <translation>capcode %1</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequentie</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>baud</translation>
    </message>
</context>
<context>
    <name>PlanDialog</name>
    <message>
        <source>New Job From A Plan</source>
        <translation>Nieuwe opdracht uit een plan</translation>
    </message>
    <message>
        <source>&amp;First capcode:</source>
        <translation>&amp;Eerste capcode:</translation>
    </message>
    <message>
        <source>8 keeps every pager in the same frame</source>
        <translation>8 houdt elke pager in hetzelfde frame</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <translation>&amp;Stap:</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Aantal:</translation>
    </message>
</context>
<context>
    <name>RecordColumn</name>
    <message>
        <source>time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>command</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <source>port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>outcome</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>capcodes.1.capcode</source>
        <translation>Capcode 1</translation>
    </message>
    <message>
        <source>capcodes.1.enabled</source>
        <translation>Capcode 1 aan</translation>
    </message>
    <message>
        <source>capcodes.2.capcode</source>
        <translation>Capcode 2</translation>
    </message>
    <message>
        <source>capcodes.2.enabled</source>
        <translation>Capcode 2 aan</translation>
    </message>
    <message>
        <source>capcodes.3.capcode</source>
        <translation>Capcode 3</translation>
    </message>
    <message>
        <source>capcodes.3.enabled</source>
        <translation>Capcode 3 aan</translation>
    </message>
    <message>
        <source>capcodes.4.capcode</source>
        <translation>Capcode 4</translation>
    </message>
    <message>
        <source>capcodes.4.enabled</source>
        <translation>Capcode 4 aan</translation>
    </message>
    <message>
        <source>frequency_hz</source>
        <translation>Frequentie (Hz)</translation>
    </message>
    <message>
        <source>band_name</source>
        <translation>Frequentieband</translation>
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
        <translation>Opdracht</translation>
    </message>
    <message>
        <source>row</source>
        <translation>Rij</translation>
    </message>
</context>
<context>
    <name>RecordDialog</name>
    <message>
        <source>%1 line</source>
        <translation>%1 regel</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 regels</translation>
    </message>
    <message>
        <source>%1 of %2 line</source>
        <translation>%1 van %2 regel</translation>
    </message>
    <message>
        <source>%1 of %2 lines</source>
        <translation>%1 van %2 regels</translation>
    </message>
    <message>
        <source>The record cannot be read: %1</source>
        <translation>Het logboek kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Programming Record</source>
        <translation>Programmeerlogboek</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Find capcode or text</source>
        <translation>Capcode of tekst zoeken</translation>
    </message>
</context>
</TS>
