<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>creator::AboutBox</name>
    <message>
        <source>About Brightquill</source>
        <translation>Über Brightquill</translation>
    </message>
    <message>
        <source>Brightquill - Creator</source>
        <translation>Brightquill - Creator</translation>
    </message>
    <message>
        <source>Version: %1.%2</source>
        <translation>Version: %1.%2</translation>
    </message>
    <message>
        <source>Homework quizzes for the Brightquill player.</source>
        <translation>Hausaufgaben-Quiz für den Brightquill-Player.</translation>
    </message>
    <message>
        <source>Insert a skeleton, fill it in, then choose Test.</source>
        <translation>Gerüst einfügen, ausfüllen, dann Prüfen wählen.</translation>
    </message>
    <message>
        <source>Help &gt; Contents explains every command.</source>
        <translation>Hilfe &gt; Inhalt erklärt jeden Befehl.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>creator::ChoiceSection</name>
    <message>
        <source>No answer %1. for choice question %2</source>
        <translation>Keine Antwort %1. bei Auswahlfrage %2</translation>
    </message>
    <message>
        <source>Choice question %1 has fewer than two answers</source>
        <translation>Auswahlfrage %1 hat weniger als zwei Antworten</translation>
    </message>
    <message>
        <source>The right answers of choice question %1 name &quot;%2&quot;, which is no answer</source>
        <translation>Die richtigen Antworten von Auswahlfrage %1 nennen „%2“, das ist keine Antwort</translation>
    </message>
    <message>
        <source>No right answer indicated for choice question %1</source>
        <translation>Keine richtige Antwort angegeben bei Auswahlfrage %1</translation>
    </message>
    <message>
        <source>error in choice questions</source>
        <translation>Fehler in den Auswahlfragen</translation>
    </message>
    <message>
        <source>No |end| statement after the choice questions.</source>
        <translation>Keine |end|-Zeile nach den Auswahlfragen.</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the choice questions.</source>
        <translation>Nach den Auswahlfragen scheint eine |end|-Zeile zu fehlen.</translation>
    </message>
    <message>
        <source>no . where one expected. Choice question %1 Cannot finish testing file.</source>
        <translation>Kein Punkt, wo einer erwartet wird. Auswahlfrage %1 Die Prüfung der Datei kann nicht beendet werden.</translation>
    </message>
    <message>
        <source>The player shows only the first %1 choice questions: this one and those after it are never shown.</source>
        <translation>Der Player zeigt nur die ersten %1 Auswahlfragen: Diese und alle folgenden werden nie gezeigt.</translation>
    </message>
    <message>
        <source>This quiz already contains a choice section.</source>
        <translation>Dieses Quiz enthält bereits einen Abschnitt mit Auswahlfragen.</translation>
    </message>
    <message>
        <source>Choice question items</source>
        <translation>Auswahlfragen</translation>
    </message>
    <message>
        <source>There were %1 choice questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation>Die Datei enthält %1 Auswahlfragen.</translation>
    </message>
</context>
<context>
    <name>creator::ClassResults</name>
    <message>
        <source>passed</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>Another version of the quiz: %1 (SHA-256 %2…)</source>
        <translation>Eine andere Fassung des Quiz: %1 (SHA-256 %2…)</translation>
    </message>
    <message>
        <source>%1 was skipped: %2.</source>
        <translation>%1 wurde übersprungen: %2.</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>unanswered</source>
        <translation>nicht beantwortet</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Share right</source>
        <translation>Anteil richtig</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right, %4 % %5</source>
        <translation>%1: %2 von %3 richtig, %4 % %5</translation>
    </message>
    <message>
        <source>Share of right answers:</source>
        <translation>Anteil richtiger Antworten:</translation>
    </message>
</context>
<context>
    <name>creator::ClassResultsWindow</name>
    <message>
        <source>passed</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>Class results - %1</source>
        <translation>Klassenergebnisse - %1</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>&amp;Essays</source>
        <translation>&amp;Aufsätze</translation>
    </message>
    <message>
        <source>Export as &amp;CSV…</source>
        <translation>Als &amp;CSV exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print class results…</source>
        <translation>Klassenergebnisse d&amp;rucken…</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Another version of the quiz (SHA-256 %1…): %2</source>
        <translation>Eine andere Fassung des Quiz (SHA-256 %1…): %2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Share right</source>
        <translation>Anteil richtig</translation>
    </message>
    <message>
        <source>Share of right answers (%)</source>
        <translation>Anteil richtiger Antworten (%)</translation>
    </message>
    <message>
        <source>Share of right answers per question</source>
        <translation>Anteil richtiger Antworten je Frage</translation>
    </message>
    <message>
        <source>No student wrote an essay.</source>
        <translation>Kein Schüler hat einen Freitext geschrieben.</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <extracomment>Keep &quot;|*.csv&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files|*.csv</source>
        <translation>CSV-Dateien|*.csv</translation>
    </message>
    <message>
        <source>The CSV file could not be written: %1</source>
        <translation>Die CSV-Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The CSV file holds the results of this quiz; those of other versions are left out.</source>
        <translation>Die CSV-Datei enthält die Ergebnisse dieses Quiz; die anderer Fassungen fehlen darin.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Klassenergebnisse</translation>
    </message>
    <message>
        <source>No results file was read.</source>
        <translation>Es wurde keine Ergebnisdatei gelesen.</translation>
    </message>
</context>
<context>
    <name>creator::CreatorWindow</name>
    <message>
        <source>THQ Files |*.thq</source>
        <extracomment>Keep &quot;|*.thq&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>THQ-Dateien |*.thq</translation>
    </message>
    <message>
        <source>GIFT files|*.gift *.txt</source>
        <extracomment>Keep &quot;|*.gift *.txt&quot;: the part after &quot;|&quot; is the file patterns.</extracomment>
        <translation>GIFT-Dateien|*.gift *.txt</translation>
    </message>
    <message>
        <source>The quiz has changes that are not saved. Save them first?</source>
        <translation>Das Quiz hat ungespeicherte Änderungen. Zuerst speichern?</translation>
    </message>
    <message>
        <source>I must save file first. OK to save?</source>
        <translation>Die Datei muss zuerst gespeichert werden. Jetzt speichern?</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>S&amp;ave as ...</source>
        <comment>quizmake File menu</comment>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>&amp;Import GIFT…</source>
        <comment>quizmake File menu</comment>
        <translation>GIFT &amp;importieren…</translation>
    </message>
    <message>
        <source>Ex&amp;port as GIFT…</source>
        <comment>quizmake File menu</comment>
        <translation>Als GIFT &amp;exportieren…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>quizmake Edit menu</comment>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>quizmake Edit menu</comment>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>quizmake Edit menu</comment>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Line numbers</source>
        <comment>quizmake View menu</comment>
        <translation>&amp;Zeilennummern</translation>
    </message>
    <message>
        <source>&amp;Fixed-width font</source>
        <comment>quizmake View menu</comment>
        <translation>&amp;Schrift mit fester Breite</translation>
    </message>
    <message>
        <source>&amp;Test results</source>
        <comment>quizmake View menu</comment>
        <translation>&amp;Prüfergebnisse</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>quizmake Help menu</comment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>quizmake Help menu</comment>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Open quiz</source>
        <translation>Quiz öffnen</translation>
    </message>
    <message>
        <source>Save quiz as</source>
        <translation>Quiz speichern unter</translation>
    </message>
    <message>
        <source>You did not select a file.</source>
        <translation>Sie haben keine Datei ausgewählt.</translation>
    </message>
    <message>
        <source>File already exists. Replace?</source>
        <translation>Die Datei gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Import GIFT</source>
        <translation>GIFT importieren</translation>
    </message>
    <message>
        <source>Cannot open the GIFT file %1: %2.</source>
        <translation>Die GIFT-Datei %1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>%1 holds no GIFT question.</source>
        <translation>%1 enthält keine GIFT-Frage.</translation>
    </message>
    <message>
        <source>This quiz holds no question to export as GIFT.</source>
        <translation>Dieses Quiz enthält keine Frage, die sich als GIFT exportieren lässt.</translation>
    </message>
    <message>
        <source>Export as GIFT</source>
        <translation>Als GIFT exportieren</translation>
    </message>
    <message>
        <source>Cannot save the GIFT file %1: %2. The file was not saved.</source>
        <translation>Die GIFT-Datei %1 lässt sich nicht speichern: %2. Die Datei wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1

The text has not changed since %2 was last opened or saved.</source>
        <translation>%1

Der Text ist unverändert, seit %2 zuletzt geöffnet oder gespeichert wurde.</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>I cannot test file until it is saved.</source>
        <translation>Die Datei kann erst geprüft werden, wenn sie gespeichert ist.</translation>
    </message>
    <message>
        <source>The checks found problems in this quiz; the Test results list shows them. Play it anyway?</source>
        <translation>Die Prüfung hat Probleme in diesem Quiz gefunden; die Liste der Prüfergebnisse zeigt sie. Trotzdem ausprobieren?</translation>
    </message>
    <message>
        <source>The player, quizplay, was found neither beside this program nor on the PATH.</source>
        <translation>Der Player quizplay wurde weder neben diesem Programm noch im PATH gefunden.</translation>
    </message>
    <message>
        <source>Cannot start %1: error %2</source>
        <translation>%1 lässt sich nicht starten: Fehler %2</translation>
    </message>
    <message>
        <source>Quit? Did you save your file? Click no for another chance.</source>
        <translation>Beenden? Haben Sie Ihre Datei gespeichert? Klicken Sie auf Nein, um zurückzukehren.</translation>
    </message>
    <message>
        <source>&amp;Multiple Choice questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>&amp;Multiple-Choice-Fragen</translation>
    </message>
    <message>
        <source>M&amp;atching questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>&amp;Zuordnungsfragen</translation>
    </message>
    <message>
        <source>&amp;Essay questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>&amp;Freitextfragen</translation>
    </message>
    <message>
        <source>&amp;True False questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>&amp;Richtig-Falsch-Fragen</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>Lückentextfragen</translation>
    </message>
    <message>
        <source>Web pages|*.html</source>
        <translation>Webseiten|*.html</translation>
    </message>
    <message>
        <source>Export as &amp;web page…</source>
        <comment>quizmake File menu</comment>
        <translation>Als &amp;Webseite exportieren…</translation>
    </message>
    <message>
        <source>Export as web page</source>
        <translation>Als Webseite exportieren</translation>
    </message>
    <message>
        <source>The web page %1 was written. It plays the quiz in any browser.</source>
        <translation>Die Webseite %1 wurde geschrieben. Sie spielt das Quiz in jedem Browser ab.</translation>
    </message>
    <message>
        <source>The web page %1 was written without:</source>
        <translation>Die Webseite %1 wurde geschrieben, ohne:</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened. Overwrite it?</source>
        <translation>Die Datei wurde seit dem Öffnen von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Reload it?</source>
        <translation>Die Datei %1 wurde von einem anderen Programm geändert. Neu laden?</translation>
    </message>
    <message>
        <source>SCORM packages|*.zip</source>
        <translation>SCORM-Pakete|*.zip</translation>
    </message>
    <message>
        <source>Export as &amp;LMS package (SCORM)…</source>
        <comment>quizmake File menu</comment>
        <translation>Als &amp;Lernplattform-Paket exportieren (SCORM)…</translation>
    </message>
    <message>
        <source>Which SCORM version should the package follow?

Yes: SCORM 1.2, which every learning platform imports.
No: SCORM 2004 4th Edition.</source>
        <translation>Welcher SCORM-Version soll das Paket folgen?

Ja: SCORM 1.2, das jede Lernplattform importiert.
Nein: SCORM 2004 4th Edition.</translation>
    </message>
    <message>
        <source>Export as LMS package</source>
        <translation>Als Lernplattform-Paket exportieren</translation>
    </message>
    <message>
        <source>The LMS package %1 was written. Upload it to your learning platform as a SCORM package.</source>
        <translation>Das Lernplattform-Paket %1 wurde geschrieben. Laden Sie es als SCORM-Paket auf Ihre Lernplattform hoch.</translation>
    </message>
    <message>
        <source>The LMS package %1 was written without:</source>
        <translation>Das Lernplattform-Paket %1 wurde geschrieben, ohne:</translation>
    </message>
    <message>
        <source>&amp;Choice questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>&amp;Auswahlfragen</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <comment>quizmake menu bar</comment>
        <translation>E&amp;rgebnisse</translation>
    </message>
    <message>
        <source>Open class &amp;results…</source>
        <comment>quizmake Results menu</comment>
        <translation>Klassen&amp;ergebnisse öffnen…</translation>
    </message>
    <message>
        <source>Open results &amp;folder…</source>
        <comment>quizmake Results menu</comment>
        <translation>Ergebnis&amp;ordner öffnen…</translation>
    </message>
    <message>
        <source>Open class results</source>
        <extracomment>Keep &quot;|*.bqresults.json&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Klassenergebnisse öffnen</translation>
    </message>
    <message>
        <source>Brightquill results|*.bqresults.json</source>
        <translation>Brightquill-Ergebnisse|*.bqresults.json</translation>
    </message>
    <message>
        <source>Open results folder</source>
        <translation>Ergebnisordner öffnen</translation>
    </message>
    <message>
        <source>Print answer &amp;key…</source>
        <comment>quizmake File menu</comment>
        <translation>Lösungsblatt &amp;drucken…</translation>
    </message>
    <message>
        <source>Print works&amp;heet…</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Arbeitsblatt drucken…</translation>
    </message>
    <message>
        <source>This quiz holds no question to print.</source>
        <translation>Dieses Quiz enthält keine Frage, die sich drucken lässt.</translation>
    </message>
    <message>
        <source>Some of this quiz cannot be read and is left out:

%1

Print the rest?</source>
        <translation>Ein Teil dieses Quiz lässt sich nicht lesen und wird weggelassen:

%1

Den Rest drucken?</translation>
    </message>
    <message>
        <source>quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>%1 - answer key</source>
        <translation>%1 - Lösungsblatt</translation>
    </message>
    <message>
        <source>%1 - worksheet</source>
        <translation>%1 - Arbeitsblatt</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>quizmake Insert menu</comment>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Skeletons with &amp;explanation lines</source>
        <comment>quizmake View menu</comment>
        <translation>&amp;Gerüste mit Erklärungszeilen</translation>
    </message>
</context>
<context>
    <name>creator::EditCommands</name>
    <message>
        <source>Find what:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Text not found</source>
        <translation>Text nicht gefunden</translation>
    </message>
    <message>
        <source>Replace with what:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>%1 replacements) made</source>
        <translation>%1 Ersetzung(en) vorgenommen</translation>
    </message>
    <message>
        <source>Undo Replacements?</source>
        <translation>Ersetzungen rückgängig machen?</translation>
    </message>
</context>
<context>
    <name>creator::EssaySection</name>
    <message>
        <source>There appears to be no |end| statement after the essay question section.</source>
        <translation>Nach dem Abschnitt mit den Freitextfragen scheint die |end|-Zeile zu fehlen.</translation>
    </message>
    <message>
        <source>Error in essay questions</source>
        <translation>Fehler in den Freitextfragen</translation>
    </message>
    <message>
        <source>Improper characters at essay position %1</source>
        <translation>Ungültige Zeichen bei Freitextfrage %1</translation>
    </message>
    <message>
        <source>This quiz already contains an essay section.</source>
        <translation>Dieses Quiz enthält schon einen Freitext-Abschnitt.</translation>
    </message>
    <message>
        <source>Essay question items</source>
        <translation>Anzahl der Freitextfragen</translation>
    </message>
    <message>
        <source>There were %1 essay questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation>Die Datei enthält %1 Freitextfragen.</translation>
    </message>
    <message>
        <source>The player shows only the first %1 essay questions: this one and those after it are never shown.</source>
        <translation>Der Player zeigt nur die ersten %1 Freitextfragen: Diese und alle folgenden werden nie gezeigt.</translation>
    </message>
</context>
<context>
    <name>creator::FeedbackCheck</name>
    <message>
        <source>An also. line gives another answer only in fill in the blank: the player skips it here.</source>
        <translation>Eine also.-Zeile gibt nur beim Lückentext eine weitere Antwort: Der Player überspringt sie hier.</translation>
    </message>
    <message>
        <source>This why. line stands before the first question: the player skips it.</source>
        <translation>Diese why.-Zeile steht vor der ersten Frage: Der Player überspringt sie.</translation>
    </message>
    <message>
        <source>This also. line stands before the first question: the player skips it.</source>
        <translation>Diese also.-Zeile steht vor der ersten Frage: Der Player überspringt sie.</translation>
    </message>
    <message>
        <source>Question%1 has more than %2 also. lines: the player accepts only the first %2.</source>
        <translation>Frage%1 hat mehr als %2 also.-Zeilen: Der Player nimmt nur die ersten %2 an.</translation>
    </message>
    <message>
        <source>The explanation of the section is longer than %1 characters: the player shows only the first %1.</source>
        <translation>Die Erklärung des Abschnitts ist länger als %1 Zeichen: Der Player zeigt nur die ersten %1.</translation>
    </message>
    <message>
        <source>The explanation of question%1 is longer than %2 characters: the player shows only the first %2.</source>
        <translation>Die Erklärung von Frage%1 ist länger als %2 Zeichen: Der Player zeigt nur die ersten %2.</translation>
    </message>
</context>
<context>
    <name>creator::FillInBlankSection</name>
    <message>
        <source>No answer for a question in the file.</source>
        <translation>Zu einer Frage in der Datei fehlt die Antwort.</translation>
    </message>
    <message>
        <source>You put no answer for fill in the blank question %1</source>
        <translation>Sie haben bei Lückentextfrage %1 keine Antwort angegeben</translation>
    </message>
    <message>
        <source>No |end| statement after fill in the blank questions.</source>
        <translation>Keine |end|-Zeile nach den Lückentextfragen.</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the fill in the blank questions.</source>
        <translation>Nach den Lückentextfragen scheint die |end|-Zeile zu fehlen.</translation>
    </message>
    <message>
        <source>no . where one expected in fill in the blank position%1. Leaving test.</source>
        <translation>Kein . an einer Stelle, an der einer erwartet wurde, bei Lückentextfrage%1. Die Prüfung wird abgebrochen.</translation>
    </message>
    <message>
        <source>error in  fill in the blank questions</source>
        <translation>Fehler in den Lückentextfragen</translation>
    </message>
    <message>
        <source>This quiz already contains a fill in the blank section.</source>
        <translation>Dieses Quiz enthält schon einen Lückentext-Abschnitt.</translation>
    </message>
    <message>
        <source>Fill in the blank question items</source>
        <translation>Anzahl der Lückentextfragen</translation>
    </message>
    <message>
        <source>There were %1 fill in the blank questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation>Die Datei enthält %1 Lückentextfragen.</translation>
    </message>
    <message>
        <source>The player shows only the first %1 fill in the blank questions: this one and those after it are never shown.</source>
        <translation>Der Player zeigt nur die ersten %1 Lückentextfragen: Diese und alle folgenden werden nie gezeigt.</translation>
    </message>
</context>
<context>
    <name>creator::InsertCommand</name>
    <message>
        <source>How many items would you like (number from %1 to %2)?</source>
        <translation>Wie viele Einträge möchten Sie (Zahl von %1 bis %2)?</translation>
    </message>
    <message>
        <source>Must be number between %1 and %2</source>
        <translation>Bitte eine Zahl zwischen %1 und %2 eingeben</translation>
    </message>
    <message>
        <source>How many answers would each question have (number from %1 to %2)?</source>
        <translation>Wie viele Antworten soll jede Frage haben (Zahl von %1 bis %2)?</translation>
    </message>
</context>
<context>
    <name>creator::MatchingSection</name>
    <message>
        <source>error in  matching questions</source>
        <translation>Fehler in den Zuordnungsfragen</translation>
    </message>
    <message>
        <source>No |end| statement after matching questions.</source>
        <translation>Keine |end|-Zeile nach den Zuordnungsfragen.</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the matching questions.</source>
        <translation>Nach den Zuordnungsfragen scheint die |end|-Zeile zu fehlen.</translation>
    </message>
    <message>
        <source>Unrecognized line in Matching section. Character string %1 Check format.</source>
        <translation>Unbekannte Zeile im Zuordnungsabschnitt. Zeichenfolge %1 Bitte das Format prüfen.</translation>
    </message>
    <message>
        <source>There are not enought definitions to match the terms in the matching section.</source>
        <translation>Im Zuordnungsabschnitt gibt es nicht genug Erklärungen für die Begriffe.</translation>
    </message>
    <message>
        <source>This quiz already contains a matching section.</source>
        <translation>Dieses Quiz enthält schon einen Zuordnungsabschnitt.</translation>
    </message>
    <message>
        <source>Matching question items</source>
        <translation>Anzahl der Zuordnungspaare</translation>
    </message>
    <message>
        <source>There were %1 matching questions in the file.</source>
        <translation>Die Datei enthält %1 Zuordnungsfragen.</translation>
    </message>
</context>
<context>
    <name>creator::MultipleChoiceSection</name>
    <message>
        <source>No |end| statement after the multiple choice questions.</source>
        <translation>Keine |end|-Zeile nach den Multiple-Choice-Fragen.</translation>
    </message>
    <message>
        <source>No answer %1 for multiple choice question %2</source>
        <translation>Keine Antwort %1 bei Multiple-Choice-Frage %2</translation>
    </message>
    <message>
        <source>No right answer indicated for multiple choice question %1</source>
        <translation>Keine richtige Antwort angegeben bei Multiple-Choice-Frage %1</translation>
    </message>
    <message>
        <source>error in file</source>
        <translation>Fehler in der Datei</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the multiple choice questions.</source>
        <translation>Nach den Multiple-Choice-Fragen scheint die |end|-Zeile zu fehlen.</translation>
    </message>
    <message>
        <source>no . where one expected. Multiple choice question %1 Cannot finish testing file.</source>
        <translation>Kein . an einer Stelle, an der einer erwartet wurde. Multiple-Choice-Frage %1 Die Prüfung der Datei kann nicht beendet werden.</translation>
    </message>
    <message>
        <source>This quiz already contains a multiple choice section.</source>
        <translation>Dieses Quiz enthält schon einen Multiple-Choice-Abschnitt.</translation>
    </message>
    <message>
        <source>Multiple choice question items</source>
        <translation>Anzahl der Multiple-Choice-Fragen</translation>
    </message>
    <message>
        <source>There were %1 multiple choice questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation>Die Datei enthält %1 Multiple-Choice-Fragen.</translation>
    </message>
    <message>
        <source>The player shows only the first %1 multiple choice questions: this one and those after it are never shown.</source>
        <translation>Der Player zeigt nur die ersten %1 Multiple-Choice-Fragen: Diese und alle folgenden werden nie gezeigt.</translation>
    </message>
    <message>
        <source>Answer %1 of multiple choice question %2 is empty</source>
        <translation>Antwort %1 der Multiple-Choice-Frage %2 ist leer</translation>
    </message>
</context>
<context>
    <name>creator::Paper</name>
    <message>
        <source>Multiple choice</source>
        <translation>Multiple Choice</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Essay</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>True or false</source>
        <translation>Richtig oder falsch</translation>
    </message>
    <message>
        <source>Fill in the blank</source>
        <translation>Lückentext</translation>
    </message>
    <message>
        <source>(The quiz gives no right answer.)</source>
        <translation>(Das Quiz gibt keine richtige Antwort an.)</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Antwort: %1</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Write the letter of the right definition on the line before each term.</source>
        <translation>Schreib den Buchstaben der passenden Erklärung auf die Linie vor jedem Begriff.</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Choice questions</source>
        <translation>Auswahlfragen</translation>
    </message>
</context>
<context>
    <name>creator::QuizEditor</name>
    <message>
        <source>Quiz text</source>
        <translation>Quiz-Text</translation>
    </message>
</context>
<context>
    <name>creator::QuizFileIo</name>
    <message>
        <source>Cannot save the quiz file %1: %2. The file was not saved.</source>
        <translation>Die Quiz-Datei %1 lässt sich nicht speichern: %2. Die Datei wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>creator::ScormExport</name>
    <message>
        <source>cannot make the package: %1</source>
        <translation>das Paket lässt sich nicht erstellen: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>creator::ScormPage</name>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Abgeben</translation>
    </message>
    <message>
        <source>Your answers and your score have gone to your learning platform.</source>
        <translation>Deine Antworten und deine Punktzahl sind bei deiner Lernplattform angekommen.</translation>
    </message>
    <message>
        <source>Your learning platform did not take your answers just now. This browser keeps them, and the page sends them again with your next answer.</source>
        <translation>Deine Lernplattform hat deine Antworten gerade nicht angenommen. Dieser Browser bewahrt sie auf, und die Seite schickt sie mit deiner nächsten Antwort noch einmal.</translation>
    </message>
    <message>
        <source>Your essays are too long for your learning platform to keep for your next visit. This browser keeps them as a draft; print them or paste them to the clipboard to be safe.</source>
        <translation>Deine Aufsätze sind zu lang, als dass deine Lernplattform sie für deinen nächsten Besuch aufbewahren könnte. Dieser Browser bewahrt sie als Entwurf auf; drucke sie aus oder kopiere sie in die Zwischenablage, um sicherzugehen.</translation>
    </message>
    <message>
        <source>Questions not answered yet: %1. Do you want to finish anyway?</source>
        <translation>Noch nicht beantwortete Fragen: %1. Willst du trotzdem abgeben?</translation>
    </message>
</context>
<context>
    <name>creator::SettingsSection</name>
    <message>
        <source>Settings: time limit 1 to 600 minutes, shuffle yes or no, pass mark 0 to 100 percent; delete a line to leave its setting out.</source>
        <translation>Einstellungen: time limit 1 bis 600 Minuten, shuffle yes oder no, pass mark 0 bis 100 Prozent; löschen Sie eine Zeile, um die Einstellung wegzulassen.</translation>
    </message>
    <message>
        <source>This quiz already contains a settings section.</source>
        <translation>Dieses Quiz enthält bereits einen Einstellungsabschnitt.</translation>
    </message>
</context>
<context>
    <name>creator::TestCommand</name>
    <message>
        <source>You have not entered any questions.</source>
        <translation>Sie haben noch keine Fragen eingegeben.</translation>
    </message>
    <message>
        <source>%1 The player reads only the one at line %2; this one is never read.</source>
        <translation>%1 Der Player liest nur den Abschnitt in Zeile %2; dieser hier wird nie gelesen.</translation>
    </message>
    <message>
        <source>This quiz has no section that the player can read: it shows no questions.</source>
        <translation>Dieses Quiz hat keinen Abschnitt, den der Player lesen kann: Es zeigt keine Fragen.</translation>
    </message>
</context>
<context>
    <name>creator::TestResults</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Show the rest in the results list only</source>
        <translation>Rest nur in der Ergebnisliste zeigen</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
</context>
<context>
    <name>creator::TestResultsPanel</name>
    <message>
        <source>Test results</source>
        <translation>Prüfergebnisse</translation>
    </message>
</context>
<context>
    <name>creator::TrueFalseSection</name>
    <message>
        <source>error in  true false questions</source>
        <translation>Fehler in den Richtig-Falsch-Fragen</translation>
    </message>
    <message>
        <source>No |end| statement after the true / false questions.</source>
        <translation>Keine |end|-Zeile nach den Richtig-Falsch-Fragen.</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the true / false questions.</source>
        <translation>Nach den Richtig-Falsch-Fragen scheint die |end|-Zeile zu fehlen.</translation>
    </message>
    <message>
        <source>no . where one expected at True false question %1</source>
        <translation>Kein . an einer Stelle, an der einer erwartet wurde, bei Richtig-Falsch-Frage %1</translation>
    </message>
    <message>
        <source>No right answer indicated for true /false question %1</source>
        <translation>Keine richtige Antwort angegeben bei Richtig-Falsch-Frage %1</translation>
    </message>
    <message>
        <source>unrecognized characters at true false %1</source>
        <translation>Unbekannte Zeichen bei Richtig-Falsch-Frage %1</translation>
    </message>
    <message>
        <source>This quiz already contains a true / false section.</source>
        <translation>Dieses Quiz enthält schon einen Richtig-Falsch-Abschnitt.</translation>
    </message>
    <message>
        <source>True / false question items</source>
        <translation>Anzahl der Richtig-Falsch-Fragen</translation>
    </message>
    <message>
        <source>There were %1 true / false questions in the file.</source>
        <translation>Die Datei enthält %1 Richtig-Falsch-Fragen.</translation>
    </message>
    <message>
        <source>The player shows only the first %1 true / false questions: this one and those after it are never shown.</source>
        <translation>Der Player zeigt nur die ersten %1 Richtig-Falsch-Fragen: Diese und alle folgenden werden nie gezeigt.</translation>
    </message>
</context>
<context>
    <name>creator::WebExport</name>
    <message>
        <source>Multiple choice question %1</source>
        <translation>Multiple-Choice-Frage %1</translation>
    </message>
    <message>
        <source>True / false question %1</source>
        <translation>Richtig-Falsch-Frage %1</translation>
    </message>
    <message>
        <source>Essay question %1</source>
        <translation>Freitextfrage %1</translation>
    </message>
    <message>
        <source>The matching questions</source>
        <translation>Die Zuordnungsfragen</translation>
    </message>
    <message>
        <source>%1: %2 is left out: %3</source>
        <extracomment>A line of the web export&apos;s report: the question, the file it names, why the page goes without it.</extracomment>
        <translation>%1: %2 fehlt: %3</translation>
    </message>
    <message>
        <source>the file is not there</source>
        <translation>die Datei ist nicht vorhanden</translation>
    </message>
    <message>
        <source>the page is not there</source>
        <translation>die Seite ist nicht vorhanden</translation>
    </message>
    <message>
        <source>the page lies outside the quiz folder</source>
        <translation>die Seite liegt außerhalb des Quiz-Ordners</translation>
    </message>
    <message>
        <source>%1 holds no question</source>
        <translation>%1 enthält keine Frage</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Choice question %1</source>
        <translation>Auswahlfrage %1</translation>
    </message>
</context>
<context>
    <name>creator::WebMedia</name>
    <message>
        <source>The picture could not be written as PNG: %1.</source>
        <translation>Das Bild konnte nicht als PNG geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>Die Datei konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The file is not a WAV sound.</source>
        <translation>Die Datei ist kein WAV-Klang.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The player neither shows nor plays files whose names end in &quot;%1&quot;.</source>
        <translation>Der Player zeigt und spielt keine Dateien, deren Namen auf „%1“ enden.</translation>
    </message>
    <message>
        <source>encoding took longer than %1 s and was stopped.</source>
        <extracomment>Follows &quot;The video could not be converted: &quot;.</extracomment>
        <translation>die Umwandlung dauerte länger als %1 s und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>GStreamer&apos;s tools, which convert videos for web pages, are not installed (packages gstreamer1.0-tools and gstreamer1.0-plugins-base-apps).</source>
        <translation>Die Werkzeuge von GStreamer, die Videos für Webseiten umwandeln, sind nicht installiert (Pakete gstreamer1.0-tools und gstreamer1.0-plugins-base-apps).</translation>
    </message>
    <message>
        <source>No encoder for a video format that browsers play is installed: WebM needs the package gstreamer1.0-plugins-good, MP4 the package gstreamer1.0-plugins-ugly.</source>
        <translation>Es ist kein Encoder für ein Videoformat installiert, das Browser abspielen: WebM braucht das Paket gstreamer1.0-plugins-good, MP4 das Paket gstreamer1.0-plugins-ugly.</translation>
    </message>
    <message>
        <source>The file is not a video that can be played.</source>
        <translation>Die Datei ist kein abspielbares Video.</translation>
    </message>
    <message>
        <source>No encoder for the video&apos;s sound is installed (Vorbis for WebM, AAC for MP4).</source>
        <translation>Es ist kein Encoder für den Ton des Videos installiert (Vorbis für WebM, AAC für MP4).</translation>
    </message>
    <message>
        <source>The video could not be converted: %1</source>
        <translation>Das Video konnte nicht umgewandelt werden: %1</translation>
    </message>
</context>
<context>
    <name>creator::WebPage</name>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the page</source>
        <translation>Seite schließen</translation>
    </message>
    <message>
        <source>The picture for this question</source>
        <translation>Das Bild zu dieser Frage</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Kinds of question</source>
        <translation>Fragearten</translation>
    </message>
    <message>
        <source>Put each letter into the box of its term: click the letter, then the box, or drag the letter onto the box. Delete empties a box.</source>
        <translation>Setze jeden Buchstaben in das Kästchen seines Begriffs: Klicke auf den Buchstaben und dann auf das Kästchen, oder ziehe den Buchstaben auf das Kästchen. Entf leert ein Kästchen.</translation>
    </message>
    <message>
        <source>Your answers are on the clipboard.</source>
        <translation>Deine Antworten sind in der Zwischenablage.</translation>
    </message>
    <message>
        <source>The browser did not let the page copy. Your answers are selected here: press Ctrl+C to copy them.</source>
        <translation>Der Browser lässt die Seite nicht kopieren. Deine Antworten sind hier markiert: Drücke Strg+C, um sie zu kopieren.</translation>
    </message>
    <message>
        <source>this browser keeps no data for this page</source>
        <translation>dieser Browser speichert für diese Seite keine Daten</translation>
    </message>
    <message>
        <source>&amp;Download results</source>
        <translation>&amp;Ergebnisse herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>platform::CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilen-Optionen.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with its command line.</extracomment>
        <translation>%1: %2
Weitere Informationen mit &apos;%1 --help&apos;.
</translation>
    </message>
</context>
<context>
    <name>platform::DialogMessageSink</name>
    <message>
        <source>Show no more messages for this quiz section</source>
        <translation>Keine weiteren Meldungen für diesen Quizabschnitt anzeigen</translation>
    </message>
</context>
<context>
    <name>platform::FileSave</name>
    <message>
        <source>The folder does not exist</source>
        <translation>Den Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>Der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>No file name was given</source>
        <translation>Es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Das ist ein Ordner, keine Datei</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>&lt;h1&gt;Help is not available&lt;/h1&gt;&lt;p&gt;The help file %1 could not be found.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Die Hilfe ist nicht verfügbar&lt;/h1&gt;&lt;p&gt;Die Hilfedatei %1 wurde nicht gefunden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>platform::MediaControl</name>
    <message>
        <source>No sound</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <source>No audio output device was found, so this clip cannot be heard.</source>
        <translation>Es wurde kein Gerät für die Tonausgabe gefunden, deshalb ist dieser Clip nicht zu hören.</translation>
    </message>
    <message>
        <source>No MIDI</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation>Kein MIDI</translation>
    </message>
    <message>
        <source>Unusable</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation>Unbrauchbar</translation>
    </message>
    <message>
        <source>The clip %1 cannot be found.</source>
        <translation>Der Clip %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The device type &quot;%1&quot; is not known.</source>
        <translation>Der Gerätetyp „%1“ ist unbekannt.</translation>
    </message>
    <message>
        <source>Brightquill: %1</source>
        <translation>Brightquill: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a MIDI tune that can be played.</source>
        <translation>Die Datei %1 ist keine MIDI-Melodie, die sich abspielen lässt.</translation>
    </message>
    <message>
        <source>The clip %1 cannot be played.</source>
        <translation>Der Clip %1 kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>The clip %1 cannot be played: %2</source>
        <translation>Der Clip %1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>No player</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation>Kein Player</translation>
    </message>
    <message>
        <source>The media player could not be started, so clips cannot be played here. %1</source>
        <translation>Der Medienspieler konnte nicht gestartet werden, deshalb lassen sich Clips hier nicht abspielen. %1</translation>
    </message>
    <message>
        <source>Media control</source>
        <translation>Medien-Steuerung</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The status word, then what went wrong, in the status&apos;s tooltip.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tunes cannot be rendered here. %1</source>
        <translation>Melodien können hier nicht in Klang umgewandelt werden. %1</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found in %1, so tunes cannot be played. Installing the package timgm6mb-soundfont or fluid-soundfont-gm brings one.</source>
        <extracomment>%1 lists the folders that were looked through.</extracomment>
        <translation>In %1 wurde kein General-MIDI-SoundFont gefunden, deshalb lassen sich Melodien nicht abspielen. Das Paket timgm6mb-soundfont oder fluid-soundfont-gm bringt einen mit.</translation>
    </message>
</context>
<context>
    <name>platform::Modules</name>
    <message>
        <source>The module %1 belongs to another version of Brightquill.</source>
        <translation>Das Modul %1 gehört zu einer anderen Version von Brightquill.</translation>
    </message>
    <message>
        <source>The module %1 is missing: it is neither in %2 nor in %3.</source>
        <translation>Das Modul %1 fehlt: Es ist weder in %2 noch in %3.</translation>
    </message>
    <message>
        <source>The module %1 could not be loaded: %2.</source>
        <translation>Das Modul %1 konnte nicht geladen werden: %2.</translation>
    </message>
</context>
<context>
    <name>platform::PictureLoader</name>
    <message>
        <source>The picture could not be read: %1.</source>
        <translation>Das Bild konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The picture could not be opened: %1.</source>
        <translation>Das Bild konnte nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>Windows metafiles cannot be drawn here. %1</source>
        <translation>Windows-Metadateien können hier nicht gezeichnet werden. %1</translation>
    </message>
    <message>
        <source>The file is not a Windows metafile that can be drawn.</source>
        <translation>Die Datei ist keine Windows-Metadatei, die sich zeichnen lässt.</translation>
    </message>
    <message>
        <source>The picture file does not exist.</source>
        <translation>Die Bilddatei gibt es nicht.</translation>
    </message>
    <message>
        <source>Enhanced metafiles (EMF) cannot be shown on this system.</source>
        <translation>Erweiterte Metadateien (EMF) können auf diesem System nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>platform::PrintService</name>
    <message>
        <source>Printing could not be started, so nothing was printed. %1</source>
        <translation>Das Drucken konnte nicht gestartet werden, deshalb wurde nichts gedruckt. %1</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job, so nothing was printed.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen, deshalb wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>There is no printer set up on this computer. Do you want to save the pages as a PDF file instead?</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet. Möchtest du die Seiten stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save the pages as a PDF file</source>
        <translation>Die Seiten als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>PDF files|*.pdf</source>
        <extracomment>Keep &quot;|*.pdf&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>PDF-Dateien|*.pdf</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Die PDF-Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>platform::SpokenName</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a control is, then its text, as a screen reader speaks it: &quot;Choice a: Mars&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>player::AboutBox</name>
    <message>
        <source>About Brightquill</source>
        <translation>Über Brightquill</translation>
    </message>
    <message>
        <source>Version: %1.%2</source>
        <translation>Version: %1.%2</translation>
    </message>
    <message>
        <source>Homework quizzes for students, from the Brightquill team.</source>
        <translation>Hausaufgaben-Quiz für die Schule, vom Brightquill-Team.</translation>
    </message>
    <message>
        <source>Brightquill plays quizzes written with the Brightquill Creator. Choose a quiz with File &gt; Open, then press the button of a kind of question to answer it. Help &gt; Contents explains every window.

This program is free to use for teaching and learning.</source>
        <translation>Brightquill spielt Quiz ab, die mit dem Brightquill Creator geschrieben wurden. Wähle ein Quiz mit Datei &gt; Öffnen und drücke dann die Schaltfläche einer Fragenart. Hilfe &gt; Inhalt erklärt jedes Fenster.

Dieses Programm ist zum Lehren und Lernen frei nutzbar.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Kinds of question: multiple choice, matching, essay, true / false, fill in the blank and choice questions.</source>
        <translation>Fragearten: Multiple Choice, Zuordnung, Freitext, Richtig / Falsch, Lückentext und Auswahlfragen.</translation>
    </message>
</context>
<context>
    <name>player::Attachments</name>
    <message>
        <source>Use the media control to play the video associated with this question.</source>
        <translation>Mit der Medien-Steuerung spielst du das Video zu dieser Frage ab.</translation>
    </message>
    <message>
        <source>I could not find a web browser. Do you want to locate your browser file? Click No if you do not have internet access.</source>
        <translation>Ich konnte keinen Webbrowser finden. Möchtest du dein Browserprogramm suchen? Klicke auf Nein, wenn du keinen Internetzugang hast.</translation>
    </message>
    <message>
        <source>This feature requires internet access.</source>
        <translation>Dafür brauchst du einen Internetzugang.</translation>
    </message>
    <message>
        <source>Sorry. Did not work.</source>
        <translation>Das hat leider nicht geklappt.</translation>
    </message>
    <message>
        <source>Could not browse file.</source>
        <translation>Die Datei konnte nicht im Browser geöffnet werden.</translation>
    </message>
    <message>
        <source>Your browser could not be remembered for the next time: %1 could not be written (%2).</source>
        <translation>Dein Browser konnte nicht für das nächste Mal gespeichert werden: %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>der Ordner dafür konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Locate your web browser</source>
        <translation>Deinen Webbrowser suchen</translation>
    </message>
    <message>
        <source>Program files|*</source>
        <extracomment>Keep &quot;|*&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Programme|*</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <extracomment>%1 is the web address or the page&apos;s file.</extracomment>
        <translation>Kein Webbrowser konnte %1 öffnen.</translation>
    </message>
</context>
<context>
    <name>player::ChoiceQuestionWindow</name>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>%1 Wrong!</source>
        <translation>%1 falsch!</translation>
    </message>
    <message>
        <source>Your answer: %1 (right)</source>
        <translation>Deine Antwort: %1 (richtig)</translation>
    </message>
    <message>
        <source>Your answer: %1    Right answer: %2</source>
        <translation>Deine Antwort: %1    Richtige Antwort: %2</translation>
    </message>
</context>
<context>
    <name>player::ChoiceWindow</name>
    <message>
        <source>Click here to get background information on the question.</source>
        <translation>Klicke hier, um mehr über die Frage zu erfahren.</translation>
    </message>
    <message>
        <source>There are no choice questions to show.</source>
        <translation>Es gibt keine Auswahlfragen zum Anzeigen.</translation>
    </message>
    <message>
        <source>Choice Question %1 of %2</source>
        <translation>Auswahlfrage %1 von %2</translation>
    </message>
    <message>
        <source>Choice questions</source>
        <translation>Auswahlfragen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="vanished">Frage</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">&amp;Mehr Infos</translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">&amp;Bild zeigen</translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">&amp;Ergebnis zeigen</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
</context>
<context>
    <name>player::EssayDrafts</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>player::EssayPrint</name>
    <message>
        <source>Name: ____</source>
        <extracomment>The printed essay answers&apos; line for the student&apos;s name.</extracomment>
        <translation>Name: ____</translation>
    </message>
    <message>
        <source>MMMM dd, yyyy</source>
        <extracomment>The printed date&apos;s pattern (QLocale::toString): put day, month name and year in your language&apos;s order, e.g. &quot;d. MMMM yyyy&quot;. MMMM is the month&apos;s name in your language.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
</context>
<context>
    <name>player::EssayWindow</name>
    <message>
        <source>Essay questions</source>
        <translation>Freitextfragen</translation>
    </message>
    <message>
        <source>Did you print your answers or paste them to the clipboard? Click no for another chance.</source>
        <translation>Hast du deine Antworten gedruckt oder in die Zwischenablage kopiert? Klicke auf Nein, wenn du das noch tun möchtest.</translation>
    </message>
    <message>
        <source>Click here to move to the next question.</source>
        <translation>Klicke hier, um zur nächsten Frage zu gehen.</translation>
    </message>
    <message>
        <source>Click here for more information on the question.</source>
        <translation>Klicke hier für mehr Infos zu der Frage.</translation>
    </message>
    <message>
        <source>Enter your answer here and then click the Next button for the next question.</source>
        <translation>Schreibe deine Antwort hier hinein und klicke dann auf Weiter, um zur nächsten Frage zu kommen.</translation>
    </message>
    <message>
        <source>Essay Question %1 of %2</source>
        <translation>Freitextfrage %1 von %2</translation>
    </message>
    <message>
        <source>Your essay answers from %1 %2 were kept. Do you want to continue with them?</source>
        <translation>Deine Antworten vom %1 um %2 wurden aufbewahrt. Möchtest du mit ihnen weitermachen?</translation>
    </message>
    <message>
        <source>Your answers cannot be kept in a draft (%1). Print them or paste them to the clipboard before you close.</source>
        <translation>Deine Antworten können nicht in einem Entwurf aufbewahrt werden (%1). Drucke sie oder kopiere sie in die Zwischenablage, bevor du das Fenster schließt.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Mehr Infos</translation>
    </message>
    <message>
        <source>Essay answers</source>
        <translation>Freitext-Antworten</translation>
    </message>
</context>
<context>
    <name>player::FillInBlankWindow</name>
    <message>
        <source>Fill-in-the-Blank Question %1 of %2</source>
        <translation>Lückentextfrage %1 von %2</translation>
    </message>
    <message>
        <source>There are no fill-in-the-blank questions to show.</source>
        <translation>Es gibt keine Lückentextfragen zum Anzeigen.</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>&amp;Check answer</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>Antwort &amp;prüfen</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Type your answer here.</source>
        <translation>Tippe hier deine Antwort ein.</translation>
    </message>
    <message>
        <source>Click here to see if your answer is correct.</source>
        <translation>Klicke hier, um zu sehen, ob deine Antwort stimmt.</translation>
    </message>
    <message>
        <source>Click here to advance to next question.</source>
        <translation>Klicke hier, um zur nächsten Frage zu gehen.</translation>
    </message>
    <message>
        <source>You have not entered any answer</source>
        <translation>Du hast noch keine Antwort eingegeben</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>How a screen reader speaks the gap of a fill-in-the-blank sentence, &quot;[ ]&quot;.</extracomment>
        <translation>Lücke</translation>
    </message>
</context>
<context>
    <name>player::LetteredChoiceWindow</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Ergebnis zeigen</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Mehr Infos</translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Bild zeigen</translation>
    </message>
</context>
<context>
    <name>player::MainQuizWindow</name>
    <message>
        <source>Quiz file opener</source>
        <translation>Quiz öffnen</translation>
    </message>
    <message>
        <source>Brightquill Quiz files|*.thq</source>
        <extracomment>Keep &quot;|*.thq&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Brightquill-Quiz-Dateien|*.thq</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>quizplay File menu</comment>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>quizplay File menu</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>About ...</source>
        <comment>quizplay Help menu</comment>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>Brightquill - %1</source>
        <translation>Brightquill - %1</translation>
    </message>
    <message>
        <source>Error number %1 in form load</source>
        <translation>Fehlernummer %1 beim Laden des Fensters</translation>
    </message>
    <message>
        <source>&amp;Multiple choice</source>
        <comment>buttons</comment>
        <translation>&amp;Multiple Choice</translation>
    </message>
    <message>
        <source>M&amp;atching</source>
        <comment>buttons</comment>
        <translation>&amp;Zuordnung</translation>
    </message>
    <message>
        <source>&amp;Essay</source>
        <comment>buttons</comment>
        <translation>&amp;Freitext</translation>
    </message>
    <message>
        <source>&amp;True / False</source>
        <comment>buttons</comment>
        <translation>&amp;Richtig / Falsch</translation>
    </message>
    <message>
        <source>&amp;Fill in the blank</source>
        <comment>buttons</comment>
        <translation>&amp;Lückentext</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>quizplay main window menu bar</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>quizplay main window menu bar</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Choice questions</source>
        <comment>buttons</comment>
        <translation>&amp;Auswahlfragen</translation>
    </message>
    <message>
        <source>&amp;Results…</source>
        <comment>quizplay File menu</comment>
        <translation>&amp;Ergebnisse…</translation>
    </message>
    <message>
        <source>&amp;Start again</source>
        <comment>quizplay File menu</comment>
        <translation>&amp;Neu beginnen</translation>
    </message>
</context>
<context>
    <name>player::MatchingWindow</name>
    <message>
        <source>Matching questions</source>
        <translation>Zuordnungsfragen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Mehr Infos</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Ergebnis</translation>
    </message>
    <message>
        <source>Term %1: %2, answer box: %3</source>
        <translation>Begriff %1: %2, Antwortkästchen: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Letter %1: %2</source>
        <translation>Buchstabe %1: %2</translation>
    </message>
    <message>
        <source>%1 Wrong!</source>
        <translation>%1 falsch!</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>What a screen reader adds to a matching letter or answer box picked to be placed: &quot;Letter b: A satellite, picked&quot;.</extracomment>
        <translation>%1, ausgewählt</translation>
    </message>
</context>
<context>
    <name>player::MultipleChoiceWindow</name>
    <message>
        <source>Click here to get background information on the question.</source>
        <translation>Klicke hier für Hintergrund-Infos zu der Frage.</translation>
    </message>
    <message>
        <source>There are no multiple-choice questions to show.</source>
        <translation>Es gibt keine Multiple-Choice-Fragen zum Anzeigen.</translation>
    </message>
    <message>
        <source>Multiple Choice Question %1 of %2</source>
        <translation>Multiple-Choice-Frage %1 von %2</translation>
    </message>
    <message>
        <source>Multiple choice questions</source>
        <translation>Multiple-Choice-Fragen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="vanished">Frage</translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">&amp;Mehr Infos</translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">&amp;Bild zeigen</translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">&amp;Ergebnis zeigen</translation>
    </message>
</context>
<context>
    <name>player::PictureWindow</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be shown.

%2</source>
        <translation>Das Bild „%1“ kann nicht angezeigt werden.

%2</translation>
    </message>
</context>
<context>
    <name>player::QuestionWindow</name>
    <message>
        <source>Question number</source>
        <translation>Fragennummer</translation>
    </message>
    <message>
        <source>Click here to select this answer as your choice.</source>
        <translation>Klicke hier, um diese Antwort auszuwählen.</translation>
    </message>
    <message>
        <source>Click here to display a the picture for this question.</source>
        <translation>Klicke hier, um das Bild zu dieser Frage zu sehen.</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
</context>
<context>
    <name>player::QuestionWindowMenus</name>
    <message>
        <source>&amp;Contents</source>
        <comment>quizplay Help menu</comment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Paste to clipboard</source>
        <comment>quizplay question window menu bar</comment>
        <translation>In die &amp;Zwischenablage</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <comment>quizplay question window menu bar</comment>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>quizplay question window menu bar</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>quizplay question window menu bar</comment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Explanation</source>
        <comment>quizplay question window menu bar</comment>
        <extracomment>Shows what a good answer to the current question holds; offered after printing or copying.</extracomment>
        <translation>&amp;Erklärung</translation>
    </message>
</context>
<context>
    <name>player::ResultsSummary</name>
    <message>
        <source>No answer has been scored yet.</source>
        <translation>Noch keine Antwort wurde bewertet.</translation>
    </message>
    <message>
        <source>Overall: %1 of %2 scored answers right (%3 %)</source>
        <translation>Insgesamt: %1 von %2 bewerteten Antworten richtig (%3 %)</translation>
    </message>
    <message>
        <source>This quiz sets no pass mark.</source>
        <translation>Dieses Quiz legt keine Bestehensgrenze fest.</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Beantwortet</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Save results</source>
        <extracomment>Keep &quot;|*.bqresults.json&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Brightquill results|*.bqresults.json</source>
        <translation>Brightquill-Ergebnisse|*.bqresults.json</translation>
    </message>
    <message>
        <source>The results could not be saved: %1</source>
        <translation>Deine Ergebnisse konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>%1: %2 answered, %3 right, %4 wrong</source>
        <translation>%1: %2 beantwortet, %3 richtig, %4 falsch</translation>
    </message>
    <message>
        <source>Answer: %1 (%2)</source>
        <translation>Antwort: %1 (%2)</translation>
    </message>
    <message>
        <source>Right answer: %1</source>
        <translation>Richtige Antwort: %1</translation>
    </message>
    <message>
        <source>&amp;Save results…</source>
        <translation>Ergebnisse s&amp;peichern…</translation>
    </message>
    <message>
        <source>&amp;Print results…</source>
        <translation>Ergebnisse &amp;drucken…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Pass mark: %1 %. No answer has been scored yet.</source>
        <translation>Bestehensgrenze: %1 %. Noch keine Antwort wurde bewertet.</translation>
    </message>
</context>
<context>
    <name>player::TimeLimit</name>
    <message>
        <source>This quiz has a time limit of 1 minute. Start?</source>
        <translation>Dieses Quiz hat ein Zeitlimit von 1 Minute. Beginnen?</translation>
    </message>
    <message>
        <source>This quiz has a time limit of %1 minutes. Start?</source>
        <translation>Dieses Quiz hat ein Zeitlimit von %1 Minuten. Beginnen?</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Verbleibende Zeit: %1</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Start this quiz again? The clock starts again from the beginning.</source>
        <translation>Dieses Quiz neu beginnen? Die Zeit läuft wieder von vorn.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Die Zeit ist um.</translation>
    </message>
    <message>
        <source>1 minute left</source>
        <translation>Noch 1 Minute</translation>
    </message>
    <message>
        <source>5 minutes left</source>
        <translation>Noch 5 Minuten</translation>
    </message>
    <message>
        <source>The time is up. Your answers stay on screen, but no more answers can be given.</source>
        <translation>Die Zeit ist um. Deine Antworten bleiben sichtbar, aber du kannst keine weiteren Antworten geben.</translation>
    </message>
</context>
<context>
    <name>player::TrueFalseWindow</name>
    <message>
        <source>True / False questions</source>
        <translation>Richtig-Falsch-Fragen</translation>
    </message>
    <message>
        <source>There are no true/false questions to show.</source>
        <translation>Es gibt keine Richtig-Falsch-Fragen zum Anzeigen.</translation>
    </message>
    <message>
        <source>True False Question %1 of %2</source>
        <translation>Richtig-Falsch-Frage %1 von %2</translation>
    </message>
    <message>
        <source>Click here to go a web page with more information on the question.</source>
        <translation>Klicke hier, um eine Webseite mit mehr Infos zu der Frage zu öffnen.</translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Ergebnis zeigen</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Aussage</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Mehr Infos</translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Bild zeigen</translation>
    </message>
    <message>
        <source>T</source>
        <comment>key for True</comment>
        <extracomment>The letter key that also chooses True (T always does): the initial of your word for True.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>F</source>
        <comment>key for False</comment>
        <extracomment>The letter key that also chooses False (F always does): the initial of your word for False.</extracomment>
        <translation>F</translation>
    </message>
</context>
<context>
    <name>quizfile::ChoiceSection</name>
    <message>
        <source>no . where one expected. Question file must be redone.</source>
        <translation>Kein . an einer Stelle, an der einer erwartet wurde. Die Fragendatei muss überarbeitet werden.</translation>
    </message>
    <message>
        <source>No answer %1. for choice question%2 in the file.</source>
        <translation>Keine Antwort %1. bei Auswahlfrage%2 in der Datei.</translation>
    </message>
    <message>
        <source>Choice question%1 has fewer than two answers.</source>
        <translation>Auswahlfrage%1 hat weniger als zwei Antworten.</translation>
    </message>
    <message>
        <source>The right answers of choice question%1 name &quot;%2&quot;, which is no answer.</source>
        <translation>Die richtigen Antworten von Auswahlfrage%1 nennen „%2“, das ist keine Antwort.</translation>
    </message>
    <message>
        <source>Mistake in question file. No right answer indicated for choice question%1</source>
        <translation>Fehler in der Fragendatei. Keine richtige Antwort angegeben bei Auswahlfrage%1</translation>
    </message>
    <message>
        <source>There are more than %1 choice questions in the file; only the first %1 are used.</source>
        <translation>Die Datei enthält mehr als %1 Auswahlfragen; nur die ersten %1 werden verwendet.</translation>
    </message>
    <message>
        <source>Question number%1 is outside 1 to %2; the question is left out.</source>
        <translation>Fragenummer%1 liegt nicht zwischen 1 und %2; die Frage wird weggelassen.</translation>
    </message>
    <message>
        <source>The question file ends inside question%1; the question is left out.</source>
        <translation>Die Fragendatei endet mitten in Frage%1; die Frage wird weggelassen.</translation>
    </message>
</context>
<context>
    <name>quizfile::EssaySection</name>
    <message>
        <source>error in file</source>
        <translation>Fehler in der Datei</translation>
    </message>
</context>
<context>
    <name>quizfile::FillInBlankSection</name>
    <message>
        <source>error in file</source>
        <translation>Fehler in der Datei</translation>
    </message>
    <message>
        <source>no . where one expected. Question file must be redone</source>
        <translation>Kein . an einer Stelle, an der einer erwartet wurde. Die Fragendatei muss überarbeitet werden</translation>
    </message>
    <message>
        <source>No answer for a question in the file.</source>
        <translation>Zu einer Frage in der Datei fehlt die Antwort.</translation>
    </message>
    <message>
        <source>Error in question file.</source>
        <translation>Fehler in der Fragendatei.</translation>
    </message>
</context>
<context>
    <name>quizfile::GiftReader</name>
    <message>
        <source>its answer block holds no answer</source>
        <translation>ihr Antwortblock enthält keine Antwort</translation>
    </message>
    <message>
        <source>its title is never closed</source>
        <translation>ihr Titel wird nie geschlossen</translation>
    </message>
    <message>
        <source>its answer block is never closed</source>
        <translation>ihr Antwortblock wird nie geschlossen</translation>
    </message>
    <message>
        <source>its answers are embedded in the text (a cloze question), which a quiz cannot keep</source>
        <translation>ihre Antworten stehen im Text (ein Lückentext mit eingebetteten Antworten), was ein Quiz nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; before its first answer was dropped</source>
        <extracomment>%1 is the text that stood before the first &quot;~&quot; or &quot;=&quot; of the answer block.</extracomment>
        <translation>der Text „%1“ vor ihrer ersten Antwort wurde weggelassen</translation>
    </message>
    <message>
        <source>questions seem to run together here; a blank line ends each question</source>
        <translation>hier scheinen Fragen ineinander überzugehen; eine Leerzeile beendet jede Frage</translation>
    </message>
    <message>
        <source>it holds more than one answer block, which a quiz cannot keep</source>
        <translation>sie enthält mehr als einen Antwortblock, was ein Quiz nicht aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>quizfile::GiftReport</name>
    <message>
        <source>Dropped: %1 title.</source>
        <translation>Verworfen: %1 Titel.</translation>
    </message>
    <message>
        <source>Dropped: %1 titles.</source>
        <translation>Verworfen: %1 Titel.</translation>
    </message>
    <message>
        <source>Dropped: %1 feedback text.</source>
        <translation>Verworfen: %1 Feedback-Text.</translation>
    </message>
    <message>
        <source>Dropped: %1 feedback texts.</source>
        <translation>Verworfen: %1 Feedback-Texte.</translation>
    </message>
    <message>
        <source>Dropped: %1 answer weight.</source>
        <translation>Verworfen: %1 Antwortgewicht.</translation>
    </message>
    <message>
        <source>Dropped: %1 answer weights.</source>
        <translation>Verworfen: %1 Antwortgewichte.</translation>
    </message>
    <message>
        <source>Dropped: %1 further accepted answer.</source>
        <translation>Verworfen: %1 weitere akzeptierte Antwort.</translation>
    </message>
    <message>
        <source>Dropped: %1 further accepted answers.</source>
        <translation>Verworfen: %1 weitere akzeptierte Antworten.</translation>
    </message>
    <message>
        <source>Dropped: %1 matching distractor.</source>
        <translation>Verworfen: %1 Ablenker einer Zuordnung.</translation>
    </message>
    <message>
        <source>Dropped: %1 matching distractors.</source>
        <translation>Verworfen: %1 Ablenker von Zuordnungen.</translation>
    </message>
    <message>
        <source>Dropped: %1 matching question text.</source>
        <translation>Verworfen: %1 Text einer Zuordnungsfrage.</translation>
    </message>
    <message>
        <source>Dropped: %1 matching question texts.</source>
        <translation>Verworfen: %1 Texte von Zuordnungsfragen.</translation>
    </message>
    <message>
        <source>Dropped: %1 category line.</source>
        <translation>Verworfen: %1 Kategoriezeile.</translation>
    </message>
    <message>
        <source>Dropped: %1 category lines.</source>
        <translation>Verworfen: %1 Kategoriezeilen.</translation>
    </message>
    <message>
        <source>Dropped: %1 more-information page.</source>
        <translation>Verworfen: %1 Seite mit mehr Infos.</translation>
    </message>
    <message>
        <source>Dropped: %1 more-information pages.</source>
        <translation>Verworfen: %1 Seiten mit mehr Infos.</translation>
    </message>
    <message>
        <source>Dropped: %1 media file.</source>
        <translation>Verworfen: %1 Mediendatei.</translation>
    </message>
    <message>
        <source>Dropped: %1 media files.</source>
        <translation>Verworfen: %1 Mediendateien.</translation>
    </message>
    <message>
        <source>its text holds a section marker or &quot;|end|&quot;, which would break the quiz</source>
        <translation>ihr Text enthält eine Abschnittsmarke oder „|end|“, was das Quiz unbrauchbar machen würde</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; left out: %3.</source>
        <translation>Zeile %1: „%2“ weggelassen: %3.</translation>
    </message>
    <message>
        <source>the quiz already holds %1 %2 questions, the most it can hold</source>
        <extracomment>%1 is the count, %2 the kind of question, e.g. &quot;true/false&quot;.</extracomment>
        <translation>das Quiz enthält schon %1 Fragen der Art %2, mehr passen nicht hinein</translation>
    </message>
    <message>
        <source>true/false</source>
        <translation>Richtig/Falsch</translation>
    </message>
    <message>
        <source>essay</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>a numerical question has no form in a Brightquill quiz</source>
        <translation>eine numerische Frage hat in einem Brightquill-Quiz keine Form</translation>
    </message>
    <message>
        <source>a description without an answer block has no form in a Brightquill quiz</source>
        <translation>eine Beschreibung ohne Antwortblock hat in einem Brightquill-Quiz keine Form</translation>
    </message>
    <message>
        <source>a multiple-choice question here has exactly three answers, this one has %1</source>
        <translation>eine Multiple-Choice-Frage hat hier genau drei Antworten, diese hat %1</translation>
    </message>
    <message>
        <source>a multiple-choice question here has exactly one right answer, this one has %1</source>
        <translation>eine Multiple-Choice-Frage hat hier genau eine richtige Antwort, diese hat %1</translation>
    </message>
    <message>
        <source>multiple choice</source>
        <translation>Multiple Choice</translation>
    </message>
    <message>
        <source>none of its answers is fully right</source>
        <translation>keine ihrer Antworten ist voll richtig</translation>
    </message>
    <message>
        <source>its accepted answer holds a square bracket, which a quiz cannot keep in an answer</source>
        <translation>ihre akzeptierte Antwort enthält eine eckige Klammer, die ein Quiz in einer Antwort nicht behalten kann</translation>
    </message>
    <message>
        <source>fill in the blank</source>
        <translation>Lückentext</translation>
    </message>
    <message>
        <source>the quiz already holds its one matching section</source>
        <translation>das Quiz hat schon seinen einen Zuordnungsabschnitt</translation>
    </message>
    <message>
        <source>it has no pair with a question side</source>
        <translation>sie hat kein Paar mit einer Fragenseite</translation>
    </message>
    <message>
        <source>a matching section holds at most %1 pairs, this question has %2</source>
        <translation>ein Zuordnungsabschnitt hat höchstens %1 Paare, diese Frage hat %2</translation>
    </message>
    <message>
        <source>%1 question %2%3 left out: %4.</source>
        <extracomment>%1 is the kind of question, e.g. &quot;Multiple choice&quot;, %2 its number, %3 its first words with a blank before them (or nothing), %4 the reason.</extracomment>
        <translation>Frage %2%3 (%1) weggelassen: %4.</translation>
    </message>
    <message>
        <source>The %1 section could not be read: %2</source>
        <translation>Der Abschnitt %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is broken.</source>
        <translation>er ist beschädigt.</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation>Multiple Choice</translation>
    </message>
    <message>
        <source>it has no text</source>
        <translation>sie hat keinen Text</translation>
    </message>
    <message>
        <source>it has no right answer</source>
        <translation>sie hat keine richtige Antwort</translation>
    </message>
    <message>
        <source>True/false</source>
        <translation>Richtig/Falsch</translation>
    </message>
    <message>
        <source>it has no answer</source>
        <translation>sie hat keine Antwort</translation>
    </message>
    <message>
        <source>Fill in the blank</source>
        <translation>Lückentext</translation>
    </message>
    <message>
        <source>it has no accepted answer</source>
        <translation>sie hat keine akzeptierte Antwort</translation>
    </message>
    <message>
        <source>Essay</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>matching</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>its term is empty</source>
        <translation>ihr Begriff ist leer</translation>
    </message>
    <message>
        <source>its definition is empty</source>
        <translation>ihre Erklärung ist leer</translation>
    </message>
    <message>
        <source>The quiz %1 holds no question.</source>
        <translation>Das Quiz %1 enthält keine Frage.</translation>
    </message>
    <message>
        <source>a multiple-response question (several weighted right answers) has no form in a Brightquill quiz</source>
        <translation>eine Mehrfachauswahlfrage (mehrere gewichtete richtige Antworten) hat in einem Brightquill-Quiz keine Form</translation>
    </message>
    <message>
        <source>%1 essay</source>
        <translation>%1 Freitext</translation>
    </message>
    <message>
        <source>%1 fill in the blank</source>
        <translation>%1 Lückentext</translation>
    </message>
    <message>
        <source>Carried over: %1.</source>
        <extracomment>%1 lists each kind&apos;s count, e.g. &quot;5 multiple choice, 2 true/false&quot;.</extracomment>
        <translation>Übernommen: %1.</translation>
    </message>
    <message>
        <source>%1 matching</source>
        <translation>%1 Zuordnung</translation>
    </message>
    <message>
        <source>%1 multiple choice</source>
        <translation>%1 Multiple Choice</translation>
    </message>
    <message>
        <source>%1 true/false</source>
        <translation>%1 Richtig/Falsch</translation>
    </message>
    <message>
        <source>a choice question here has two to ten answers, this one has %1</source>
        <translation>eine Auswahlfrage hat hier zwei bis zehn Antworten, diese hat %1</translation>
    </message>
    <message>
        <source>a choice question here has a right answer, this one has none</source>
        <translation>eine Auswahlfrage hat hier eine richtige Antwort, diese hat keine</translation>
    </message>
    <message>
        <source>choice</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Auswahlfrage</translation>
    </message>
    <message>
        <source>%1 choice</source>
        <translation>%1 Auswahl</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot;: %3.</source>
        <extracomment>%1 is the line, %2 the question&apos;s title or first words, %3 what was passed over.</extracomment>
        <translation>Zeile %1: „%2“: %3.</translation>
    </message>
    <message>
        <source>Dropped: %1 image of HTML text.</source>
        <translation>Verworfen: %1 Bild aus HTML-Text.</translation>
    </message>
    <message>
        <source>Dropped: %1 images of HTML text.</source>
        <translation>Verworfen: %1 Bilder aus HTML-Text.</translation>
    </message>
    <message>
        <source>Dropped: %1 link of HTML text.</source>
        <translation>Verworfen: %1 Link aus HTML-Text.</translation>
    </message>
    <message>
        <source>Dropped: %1 links of HTML text.</source>
        <translation>Verworfen: %1 Links aus HTML-Text.</translation>
    </message>
    <message>
        <source>The settings section (time limit, shuffling, pass mark) is left out: GIFT has no place for it.</source>
        <translation>Der Einstellungsabschnitt (Zeitlimit, Mischen, Bestehensgrenze) wird weggelassen: GIFT hat keinen Platz dafür.</translation>
    </message>
</context>
<context>
    <name>quizfile::LineReader</name>
    <message>
        <source>No file name was given</source>
        <translation>Es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Den Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>Die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The quiz file is %1.%2 MB, larger than the %3 MB a quiz may have</source>
        <translation>Die Quiz-Datei ist %1,%2 MB groß, mehr als die %3 MB, die ein Quiz haben darf</translation>
    </message>
    <message>
        <source>There is not enough memory to read the quiz</source>
        <translation>Es ist nicht genug Speicher frei, um das Quiz zu lesen</translation>
    </message>
    <message>
        <source>Cannot open the quiz file %1: %2.</source>
        <translation>Die Quiz-Datei %1 lässt sich nicht öffnen: %2.</translation>
    </message>
</context>
<context>
    <name>quizfile::MatchingSection</name>
    <message>
        <source>Error in file. Read in too many terms.</source>
        <translation>Fehler in der Datei. Es wurden zu viele Begriffe gelesen.</translation>
    </message>
    <message>
        <source>There are no terms in the matching section of this quiz.</source>
        <translation>Der Zuordnungsabschnitt dieses Quiz enthält keine Begriffe.</translation>
    </message>
</context>
<context>
    <name>quizfile::MessageSink</name>
    <message>
        <source>... and %1 more messages for this quiz section.</source>
        <translation>... und %1 weitere Meldungen für diesen Quizabschnitt.</translation>
    </message>
</context>
<context>
    <name>quizfile::MultipleChoiceSection</name>
    <message>
        <source>no . where one expected. Question file must be redone.</source>
        <translation>Kein . an einer Stelle, an der einer erwartet wurde. Die Fragendatei muss überarbeitet werden.</translation>
    </message>
    <message>
        <source>Mistake in question file. No right answer indicated for question %1</source>
        <translation>Fehler in der Fragendatei. Keine richtige Antwort angegeben bei Frage %1</translation>
    </message>
    <message>
        <source>No answer %1. for a question in the file.</source>
        <translation>Keine Antwort %1. bei einer Frage in der Datei.</translation>
    </message>
    <message>
        <source>Question number%1 is outside 1 to %2; the question is left out.</source>
        <translation>Fragenummer%1 liegt nicht zwischen 1 und %2; die Frage wird weggelassen.</translation>
    </message>
    <message>
        <source>The question file ends inside question%1; the question is left out.</source>
        <translation>Die Fragendatei endet mitten in Frage%1; die Frage wird weggelassen.</translation>
    </message>
    <message>
        <source>There are more than %1 multiple-choice questions in the file; only the first %1 are used.</source>
        <translation>Die Datei enthält mehr als %1 Multiple-Choice-Fragen; nur die ersten %1 werden verwendet.</translation>
    </message>
</context>
<context>
    <name>quizfile::QuizResults</name>
    <message>
        <source>Multiple choice</source>
        <translation>Multiple Choice</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Essay</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>True or false</source>
        <translation>Richtig oder falsch</translation>
    </message>
    <message>
        <source>Fill in the blank</source>
        <translation>Lückentext</translation>
    </message>
    <message>
        <source>it is not a Brightquill results file</source>
        <translation>sie ist keine Brightquill-Ergebnisdatei</translation>
    </message>
    <message>
        <source>it was written in a results format this program does not know</source>
        <translation>sie ist in einem Ergebnisformat geschrieben, das dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>its quiz or its answers are missing</source>
        <translation>ihr Quiz oder ihre Antworten fehlen</translation>
    </message>
    <message>
        <source>one of its answers is damaged</source>
        <translation>eine ihrer Antworten ist beschädigt</translation>
    </message>
    <message>
        <source>%1 was skipped: %2.</source>
        <translation>%1 wurde übersprungen: %2.</translation>
    </message>
    <message>
        <source>Choice questions</source>
        <translation>Auswahlfragen</translation>
    </message>
</context>
<context>
    <name>quizfile::QuizSettings</name>
    <message>
        <source>A bar stands inside the settings section, which is taken as ended here: end it with a line &quot;|end|&quot;.</source>
        <translation>Im Einstellungsabschnitt steht ein Strich; der Abschnitt gilt hier als beendet: Beenden Sie ihn mit einer Zeile „|end|“.</translation>
    </message>
    <message>
        <source>The file ends inside the settings section: end it with &quot;|end|&quot;.</source>
        <translation>Die Datei endet im Einstellungsabschnitt: Beenden Sie ihn mit „|end|“.</translation>
    </message>
    <message>
        <source>This line is no setting: write a key, a colon and a value, as in &quot;time limit: 20&quot;.</source>
        <translation>Diese Zeile ist keine Einstellung: Schreiben Sie einen Schlüssel, einen Doppelpunkt und einen Wert, etwa „time limit: 20“.</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;: the settings are time limit, shuffle questions, shuffle choices and pass mark.</source>
        <translation>Unbekannte Einstellung „%1“: Die Einstellungen sind time limit, shuffle questions, shuffle choices und pass mark.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is given again; the one at line %2 counts.</source>
        <translation>Die Einstellung „%1“ steht noch einmal da; es gilt die in Zeile %2.</translation>
    </message>
    <message>
        <source>The time limit is a whole number of minutes from 1 to 600, not &quot;%1&quot;.</source>
        <translation>Das Zeitlimit ist eine ganze Zahl von Minuten von 1 bis 600, nicht „%1“.</translation>
    </message>
    <message>
        <source>The pass mark is a whole percentage from 0 to 100, not &quot;%1&quot;.</source>
        <translation>Die Bestehensgrenze ist ein ganzer Prozentsatz von 0 bis 100, nicht „%1“.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; takes yes or no, not &quot;%2&quot;.</source>
        <translation>Die Einstellung „%1“ nimmt yes oder no, nicht „%2“.</translation>
    </message>
    <message>
        <source>This is a second settings section: only the one at line %1 counts, and this one is never read.</source>
        <translation>Dies ist ein zweiter Einstellungsabschnitt: Nur der in Zeile %1 gilt, dieser wird nie gelesen.</translation>
    </message>
</context>
<context>
    <name>quizfile::TrueFalseSection</name>
    <message>
        <source>no . where one expected</source>
        <translation>Kein . an einer Stelle, an der einer erwartet wurde</translation>
    </message>
    <message>
        <source>Mistake in question file. No right answer indicated for this question.</source>
        <translation>Fehler in der Fragendatei. Für diese Frage ist keine richtige Antwort angegeben.</translation>
    </message>
</context>
<context>
    <name>quizmake::CommandLine</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>cannot check %1: %2</source>
        <translation>%1 lässt sich nicht prüfen: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>%1 holds no GIFT question</source>
        <translation>%1 enthält keine GIFT-Frage</translation>
    </message>
    <message>
        <source>--check needs exactly one quiz file</source>
        <translation>--check braucht genau eine Quiz-Datei</translation>
    </message>
    <message>
        <source>Brightquill Creator: write homework quizzes.</source>
        <translation>Brightquill Creator: Hausaufgaben-Quiz schreiben.</translation>
    </message>
    <message>
        <source>Run the Test command&apos;s checks on &lt;file&gt; and print what they report, then exit.</source>
        <extracomment>Keep the option names (--check) and the value names in angle brackets: the command line shows them so.</extracomment>
        <translation>Führt die Prüfungen des Befehls Prüfen an &lt;file&gt; aus, gibt aus, was sie melden, und beendet sich.</translation>
    </message>
    <message>
        <source>With --check: print the report as one JSON object.</source>
        <translation>Mit --check: gibt den Bericht als ein JSON-Objekt aus (immer englisch).</translation>
    </message>
    <message>
        <source>Convert the GIFT questions of &lt;gift&gt; into a quiz; the report goes to standard error.</source>
        <translation>Macht aus den GIFT-Fragen in &lt;gift&gt; ein Quiz; der Bericht geht auf die Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>Convert the quiz &lt;quiz&gt; into GIFT questions; the report goes to standard error.</source>
        <translation>Macht aus dem Quiz &lt;quiz&gt; GIFT-Fragen; der Bericht geht auf die Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>The quiz to load (.thq).</source>
        <translation>Das Quiz, das geladen werden soll (.thq).</translation>
    </message>
    <message>
        <source>Write the quiz &lt;quiz&gt; as one web page that plays it in any browser; the report goes to standard error.</source>
        <translation>Schreibt das Quiz &lt;quiz&gt; als eine Webseite, die es in jedem Browser abspielt; der Bericht geht auf die Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --export-web: the page&apos;s file (the quiz&apos;s name with .html by default).</source>
        <translation type="vanished">Mit --import-gift oder --export-gift: schreibt nach &lt;out&gt; statt auf die Standardausgabe. Mit --export-web: die Datei der Seite (standardmäßig der Name des Quiz mit .html).</translation>
    </message>
    <message>
        <source>With --export-web: the page speaks &lt;lang&gt; (en, de, fr or es) only, instead of the browser&apos;s language.</source>
        <translation type="vanished">Mit --export-web: die Seite spricht nur &lt;lang&gt; (en, de, fr oder es) statt der Sprache des Browsers.</translation>
    </message>
    <message>
        <source>--language must be one of: %1</source>
        <translation>--language muss eines davon sein: %1</translation>
    </message>
    <message>
        <source>nothing carried over from %1</source>
        <translation>aus %1 wurde nichts übernommen</translation>
    </message>
    <message>
        <source>Write the quiz &lt;quiz&gt; as a SCORM package for learning platforms (Moodle and the rest); the report goes to standard error.</source>
        <translation>Schreibt das Quiz &lt;quiz&gt; als SCORM-Paket für Lernplattformen (Moodle und die übrigen); der Bericht geht auf die Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>With --export-scorm: the SCORM version, 1.2 (the default, which every platform imports) or 2004 (4th Edition).</source>
        <translation>Mit --export-scorm: die SCORM-Version, 1.2 (die Vorgabe, die jede Plattform importiert) oder 2004 (4th Edition).</translation>
    </message>
    <message>
        <source>With --export-scorm: the title the platform shows (the quiz&apos;s file name by default).</source>
        <translation>Mit --export-scorm: der Titel, den die Plattform zeigt (standardmäßig der Dateiname des Quiz).</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --export-web: the page&apos;s file (the quiz&apos;s name with .html by default). With --export-scorm: the package&apos;s file (the quiz&apos;s name with .zip by default).</source>
        <translation type="vanished">Mit --import-gift oder --export-gift: schreibt nach &lt;out&gt; statt auf die Standardausgabe. Mit --export-web: die Datei der Seite (standardmäßig der Name des Quiz mit .html). Mit --export-scorm: die Datei des Pakets (standardmäßig der Name des Quiz mit .zip).</translation>
    </message>
    <message>
        <source>With --export-web or --export-scorm: the page speaks &lt;lang&gt; (en, de, fr or es) only, instead of the browser&apos;s language.</source>
        <translation>Mit --export-web oder --export-scorm: die Seite spricht nur &lt;lang&gt; (en, de, fr oder es) statt der Sprache des Browsers.</translation>
    </message>
    <message>
        <source>--scorm must be 1.2 or 2004</source>
        <translation>--scorm muss 1.2 oder 2004 sein</translation>
    </message>
    <message>
        <source>Print the class results of the results files and folders given as &lt;file&gt; arguments; the report goes to standard error.</source>
        <translation>Die Klassenergebnisse der als &lt;file&gt; angegebenen Ergebnisdateien und -ordner ausgeben; der Bericht geht auf die Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>With --results: also write the class table to &lt;out&gt; as CSV.</source>
        <translation>Mit --results: die Klassentabelle auch als CSV nach &lt;out&gt; schreiben.</translation>
    </message>
    <message>
        <source>no results file was read</source>
        <translation>es wurde keine Ergebnisdatei gelesen</translation>
    </message>
    <message>
        <source>%1 holds the results of the quiz most files are of; those of other versions are left out</source>
        <translation>%1 enthält die Ergebnisse des Quiz, zu dem die meisten Dateien gehören; die anderer Fassungen fehlen darin</translation>
    </message>
    <message>
        <source>--results needs results files or folders</source>
        <translation>--results braucht Ergebnisdateien oder -ordner</translation>
    </message>
    <message>
        <source>Write the answer key of the quiz &lt;quiz&gt; as a PDF file, given with -o, on the locale&apos;s paper.</source>
        <translation>Schreibt das Lösungsblatt des Quiz &lt;quiz&gt; als PDF-Datei, die -o angibt, im Papierformat des Gebietsschemas.</translation>
    </message>
    <message>
        <source>Write a worksheet of the quiz &lt;quiz&gt; as a PDF file, given with -o, on the locale&apos;s paper.</source>
        <translation>Schreibt ein Arbeitsblatt des Quiz &lt;quiz&gt; als PDF-Datei, die -o angibt, im Papierformat des Gebietsschemas.</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --print-answer-key or --print-worksheet: the PDF file to write.</source>
        <translation type="vanished">Mit --import-gift oder --export-gift: schreibt nach &lt;out&gt; statt auf die Standardausgabe. Mit --print-answer-key oder --print-worksheet: die PDF-Datei, die geschrieben wird.</translation>
    </message>
    <message>
        <source>%1 needs -o &lt;out&gt;, the PDF file to write</source>
        <translation>%1 braucht -o &lt;out&gt;, die PDF-Datei, die geschrieben wird</translation>
    </message>
    <message>
        <source>%1 holds no question to print</source>
        <translation>%1 enthält keine Frage, die sich drucken lässt</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --print-answer-key or --print-worksheet: the PDF file to write. With --export-web: the page&apos;s file (the quiz&apos;s name with .html by default).</source>
        <translation type="vanished">Mit --import-gift oder --export-gift: schreibt nach &lt;out&gt; statt auf die Standardausgabe. Mit --print-answer-key oder --print-worksheet: die PDF-Datei, die geschrieben wird. Mit --export-web: die Datei der Seite (standardmäßig der Name des Quiz mit .html).</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --print-answer-key or --print-worksheet: the PDF file to write. With --export-web: the page&apos;s file (the quiz&apos;s name with .html by default). With --export-scorm: the package&apos;s file (the quiz&apos;s name with .zip by default).</source>
        <translation>Mit --import-gift oder --export-gift: schreibt nach &lt;out&gt; statt auf die Standardausgabe. Mit --print-answer-key oder --print-worksheet: die PDF-Datei, die geschrieben wird. Mit --export-web: die Datei der Seite (standardmäßig der Name des Quiz mit .html). Mit --export-scorm: die Datei des Pakets (standardmäßig der Name des Quiz mit .zip).</translation>
    </message>
    <message>
        <source>With --export-scorm: extra time for every student the package is given to, a percentage (25) or unlimited; the platform hands it to the page at launch.</source>
        <translation>Mit --export-scorm: zusätzliche Zeit für alle, denen das Paket gegeben wird, ein Prozentsatz (25) oder unlimited; die Plattform gibt sie der Seite beim Start.</translation>
    </message>
    <message>
        <source>--extra-time takes a percentage from 0 to %1 or &quot;unlimited&quot;, not &quot;%2&quot;</source>
        <translation>--extra-time nimmt einen Prozentsatz von 0 bis %1 oder „unlimited“, nicht „%2“</translation>
    </message>
</context>
<context>
    <name>quizplay::CommandLine</name>
    <message>
        <source>Brightquill: answer the questions of a homework quiz.</source>
        <translation>Brightquill: die Fragen eines Hausaufgaben-Quiz beantworten.</translation>
    </message>
    <message>
        <source>Print what the player reads from &lt;file&gt; as JSON, and exit.</source>
        <extracomment>Keep &lt;file&gt;: it names the option&apos;s value, &quot;file&quot;, shown beside it.</extracomment>
        <translation>Gibt aus, was der Player aus &lt;file&gt; liest, als JSON, und beendet sich.</translation>
    </message>
    <message>
        <source>The quiz to open (.thq).</source>
        <translation>Das Quiz, das geöffnet werden soll (.thq).</translation>
    </message>
    <message>
        <source>Give &lt;percent&gt; more time on a quiz with a time limit, or &quot;unlimited&quot;; this comes before extra-time in ~/.config/Brightquill/quizplay.conf, which comes before /etc/xdg/Brightquill/quizplay.conf.</source>
        <extracomment>Keep &lt;percent&gt; and &quot;unlimited&quot;: they are what the option takes.</extracomment>
        <translation>&lt;percent&gt; mehr Zeit bei einem Quiz mit Zeitlimit geben, oder &quot;unlimited&quot; (unbegrenzt); gilt vor extra-time in ~/.config/Brightquill/quizplay.conf, das vor /etc/xdg/Brightquill/quizplay.conf gilt.</translation>
    </message>
</context>
</TS>
