<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>creator::AboutBox</name>
    <message>
        <source>About Brightquill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightquill - Creator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homework quizzes for the Brightquill player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a skeleton, fill it in, then choose Test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &gt; Contents explains every command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creator::CreatorWindow</name>
    <message>
        <source>THQ Files |*.thq</source>
        <extracomment>Keep &quot;|*.thq&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIFT files|*.gift *.txt</source>
        <extracomment>Keep &quot;|*.gift *.txt&quot;: the part after &quot;|&quot; is the file patterns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz has changes that are not saved. Save them first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I must save file first. OK to save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <comment>quizmake menu bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <comment>quizmake menu bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>quizmake menu bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>quizmake File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>quizmake File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>quizmake File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave as ...</source>
        <comment>quizmake File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent files</source>
        <comment>quizmake File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import GIFT…</source>
        <comment>quizmake File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex&amp;port as GIFT…</source>
        <comment>quizmake File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>quizmake File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>quizmake menu bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>quizmake Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>quizmake Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>quizmake Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>quizmake Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <comment>quizmake Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <comment>quizmake Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <comment>quizmake Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>quizmake Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>quizmake Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>quizmake Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>quizmake menu bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line numbers</source>
        <comment>quizmake View menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fixed-width font</source>
        <comment>quizmake View menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test results</source>
        <comment>quizmake View menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>quizmake menu bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>quizmake menu bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>quizmake Help menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>quizmake Help menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save quiz as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not select a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already exists. Replace?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import GIFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the GIFT file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no GIFT question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This quiz holds no question to export as GIFT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as GIFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the GIFT file %1: %2. The file was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

The text has not changed since %2 was last opened or saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I cannot test file until it is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The checks found problems in this quiz; the Test results list shows them. Play it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player, quizplay, was found neither beside this program nor on the PATH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start %1: error %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit? Did you save your file? Click no for another chance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multiple Choice questions</source>
        <comment>quizmake Insert menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;atching questions</source>
        <comment>quizmake Insert menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Essay questions</source>
        <comment>quizmake Insert menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;True False questions</source>
        <comment>quizmake Insert menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill-in-the-Blank questions</source>
        <comment>quizmake Insert menu</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creator::EditCommands</name>
    <message>
        <source>Find what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replacements) made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Replacements?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creator::EssaySection</name>
    <message>
        <source>There appears to be no |end| statement after the essay question section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in essay questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improper characters at essay position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This quiz already contains an essay section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Essay question items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were %1 essay questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creator::FillInBlankSection</name>
    <message>
        <source>No answer for a question in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You put no answer for fill in the blank question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No |end| statement after fill in the blank questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the fill in the blank questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no . where one expected in fill in the blank position%1. Leaving test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error in  fill in the blank questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This quiz already contains a fill in the blank section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in the blank question items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were %1 fill in the blank questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creator::InsertCommand</name>
    <message>
        <source>How many items would you like (number from %1 to %2)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be number between %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creator::MatchingSection</name>
    <message>
        <source>error in  matching questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No |end| statement after matching questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the matching questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized line in Matching section. Character string %1 Check format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are not enought definitions to match the terms in the matching section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This quiz already contains a matching section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching question items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were %1 matching questions in the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creator::MultipleChoiceSection</name>
    <message>
        <source>No |end| statement after the multiple choice questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer %1 for multiple choice question %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No right answer indicated for multiple choice question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error in file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the multiple choice questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no . where one expected. Multiple choice question %1 Cannot finish testing file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This quiz already contains a multiple choice section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple choice question items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were %1 multiple choice questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creator::QuizEditor</name>
    <message>
        <source>Quiz text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creator::QuizFileIo</name>
    <message>
        <source>The folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name was given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the quiz file %1: %2. The file was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creator::TestCommand</name>
    <message>
        <source>You have not entered any questions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creator::TestResults</name>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the rest in the results list only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creator::TestResultsPanel</name>
    <message>
        <source>Test results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creator::TrueFalseSection</name>
    <message>
        <source>error in  true false questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No |end| statement after the true / false questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the true / false questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no . where one expected at True false question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No right answer indicated for true /false question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unrecognized characters at true false %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This quiz already contains a true / false section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True / false question items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were %1 true / false questions in the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with its command line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::DialogMessageSink</name>
    <message>
        <source>Show no more messages for this quiz section</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>&lt;h1&gt;Help is not available&lt;/h1&gt;&lt;p&gt;The help file %1 could not be found.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::MediaControl</name>
    <message>
        <source>No sound</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio output device was found, so this clip cannot be heard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found in /usr/share/sounds/sf2, so tunes cannot be played. Installing the package timgm6mb-soundfont or fluid-soundfont-gm brings one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unusable</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip %1 cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device type &quot;%1&quot; is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightquill: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not a MIDI tune that can be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip %1 cannot be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip %1 cannot be played: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No player</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The media player could not be started, so clips cannot be played here. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::Modules</name>
    <message>
        <source>The module %1 belongs to another version of Brightquill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module %1 is missing: it is neither in %2 nor in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module %1 could not be loaded: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::PictureLoader</name>
    <message>
        <source>The picture could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be opened: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows metafiles cannot be drawn here. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a Windows metafile that can be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced metafiles (EMF) cannot be shown on this system.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::PrintService</name>
    <message>
        <source>Printing could not be started, so nothing was printed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job, so nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer set up on this computer. Do you want to save the pages as a PDF file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the pages as a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files|*.pdf</source>
        <extracomment>Keep &quot;|*.pdf&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::AboutBox</name>
    <message>
        <source>About Brightquill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homework quizzes for students, from the Brightquill team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightquill plays quizzes written with the Brightquill Creator. Choose a quiz with File &gt; Open, then press the button of a kind of question to answer it. Help &gt; Contents explains every window.

This program is free to use for teaching and learning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::Attachments</name>
    <message>
        <source>Use the media control to play the video associated with this question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I could not find a web browser. Do you want to locate your browser file? Click No if you do not have internet access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature requires internet access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry. Did not work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not browse file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your browser could not be remembered for the next time: %1 could not be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate your web browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program files|*</source>
        <extracomment>Keep &quot;|*&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::ChoiceQuestionWindow</name>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wrong!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::EssayDrafts</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::EssayPrint</name>
    <message>
        <source>Name: ____</source>
        <extracomment>The printed essay answers&apos; line for the student&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMMM dd, yyyy</source>
        <extracomment>The printed date&apos;s pattern (QLocale::toString): put day, month name and year in your language&apos;s order, e.g. &quot;d. MMMM yyyy&quot;. MMMM is the month&apos;s name in your language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::EssayWindow</name>
    <message>
        <source>Essay questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you print your answers or paste them to the clipboard? Click no for another chance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to move to the next question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for more information on the question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your answer here and then click the Next button for the next question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Essay Question %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your essay answers from %1 %2 were kept. Do you want to continue with them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answers cannot be kept in a draft (%1). Print them or paste them to the clipboard before you close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Essay answers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::FillInBlankWindow</name>
    <message>
        <source>Fill-in-the-Blank Question %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no fill-in-the-blank questions to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check answer</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your answer here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to see if your answer is correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to advance to next question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not entered any answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::MainQuizWindow</name>
    <message>
        <source>Quiz file opener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightquill Quiz files|*.thq</source>
        <extracomment>Keep &quot;|*.thq&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>quizplay File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>quizplay File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About ...</source>
        <comment>quizplay Help menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightquill - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error number %1 in form load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multiple choice</source>
        <comment>buttons</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;atching</source>
        <comment>buttons</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Essay</source>
        <comment>buttons</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;True / False</source>
        <comment>buttons</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fill in the blank</source>
        <comment>buttons</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>quizplay main window menu bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>quizplay main window menu bar</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::MatchingWindow</name>
    <message>
        <source>Matching questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term %1: %2, answer box: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wrong!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::MultipleChoiceWindow</name>
    <message>
        <source>Click here to select this answer as your choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to display a the picture for this question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to get background information on the question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no multiple-choice questions to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Choice Question %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple choice questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::PictureWindow</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be shown.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::QuestionWindowMenus</name>
    <message>
        <source>&amp;Contents</source>
        <comment>quizplay Help menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste to clipboard</source>
        <comment>quizplay question window menu bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <comment>quizplay question window menu bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>quizplay question window menu bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>quizplay question window menu bar</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::TrueFalseWindow</name>
    <message>
        <source>True / False questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no true/false questions to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True False Question %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to select this answer as your choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to display a the picture for this question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to go a web page with more information on the question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quizfile::EssaySection</name>
    <message>
        <source>error in file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quizfile::FillInBlankSection</name>
    <message>
        <source>error in file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no . where one expected. Question file must be redone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer for a question in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in question file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quizfile::GiftReader</name>
    <message>
        <source>its answer block holds no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its title is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its answer block is never closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quizfile::GiftReport</name>
    <message>
        <source>Dropped: %1 title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 titles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 feedback text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 feedback texts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 answer weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 answer weights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 further accepted answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 further accepted answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 matching distractor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 matching distractors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 matching question text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 matching question texts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 category line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 category lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 more-information page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 more-information pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 media file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped: %1 media files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carried over: %1 multiple choice, %2 true/false, %3 fill in the blank, %4 essay, %5 matching.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its text holds a section marker or &quot;|end|&quot;, which would break the quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; left out: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the quiz already holds %1 %2 questions, the most it can hold</source>
        <extracomment>%1 is the count, %2 the kind of question, e.g. &quot;true/false&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true/false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>essay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a numerical question has no form in a Brightquill quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a description without an answer block has no form in a Brightquill quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a multiple-choice question here has exactly three answers, this one has %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a multiple-choice question here has exactly one right answer, this one has %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>multiple choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none of its answers is fully right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its accepted answer holds a square bracket, which a quiz cannot keep in an answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fill in the blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the quiz already holds its one matching section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no pair with a question side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a matching section holds at most %1 pairs, this question has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 question %2%3 left out: %4.</source>
        <extracomment>%1 is the kind of question, e.g. &quot;Multiple choice&quot;, %2 its number, %3 its first words with a blank before them (or nothing), %4 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 section could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is broken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True/false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in the blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no accepted answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Essay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its term is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its definition is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz %1 holds no question.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quizfile::LineReader</name>
    <message>
        <source>No file name was given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz file is %1.%2 MB, larger than the %3 MB a quiz may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to read the quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the quiz file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quizfile::MatchingSection</name>
    <message>
        <source>Error in file. Read in too many terms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no terms in the matching section of this quiz.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quizfile::MessageSink</name>
    <message>
        <source>... and %1 more messages for this quiz section.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quizfile::MultipleChoiceSection</name>
    <message>
        <source>no . where one expected. Question file must be redone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistake in question file. No right answer indicated for question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer %1. for a question in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question number%1 is outside 1 to %2; the question is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question file ends inside question%1; the question is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are more than %1 multiple-choice questions in the file; only the first %1 are used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quizfile::TrueFalseSection</name>
    <message>
        <source>no . where one expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistake in question file. No right answer indicated for this question.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quizmake::CommandLine</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot check %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no GIFT question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check needs exactly one quiz file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightquill Creator: write homework quizzes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the Test command&apos;s checks on &lt;file&gt; and print what they report, then exit.</source>
        <extracomment>Keep the option names (--check) and the value names in angle brackets: the command line shows them so.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --check: print the report as one JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the GIFT questions of &lt;gift&gt; into a quiz; the report goes to standard error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the quiz &lt;quiz&gt; into GIFT questions; the report goes to standard error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz to load (.thq).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quizplay::CommandLine</name>
    <message>
        <source>Brightquill: answer the questions of a homework quiz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print what the player reads from &lt;file&gt; as JSON, and exit.</source>
        <extracomment>Keep &lt;file&gt;: it names the option&apos;s value, &quot;file&quot;, shown beside it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz to open (.thq).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
