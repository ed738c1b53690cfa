<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>creator::AboutBox</name>
    <message>
        <source>About Brightquill</source>
        <translation>À propos de Brightquill</translation>
    </message>
    <message>
        <source>Brightquill - Creator</source>
        <translation>Brightquill - Créateur</translation>
    </message>
    <message>
        <source>Version: %1.%2</source>
        <translation>Version&#xa0;: %1.%2</translation>
    </message>
    <message>
        <source>Homework quizzes for the Brightquill player.</source>
        <translation>Des quiz à donner en devoir, pour le lecteur Brightquill.</translation>
    </message>
    <message>
        <source>Insert a skeleton, fill it in, then choose Test.</source>
        <translation>Insérez un squelette, remplissez-le, puis choisissez Tester.</translation>
    </message>
    <message>
        <source>Help &gt; Contents explains every command.</source>
        <translation>Aide &gt; Sommaire explique chaque commande.</translation>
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
        <translation>Pas de réponse %1. pour la question à choix %2</translation>
    </message>
    <message>
        <source>Choice question %1 has fewer than two answers</source>
        <translation>La question à choix %1 a moins de deux réponses</translation>
    </message>
    <message>
        <source>The right answers of choice question %1 name &quot;%2&quot;, which is no answer</source>
        <translation>Les bonnes réponses de la question à choix %1 nomment «&#xa0;%2&#xa0;», qui n’est pas une réponse</translation>
    </message>
    <message>
        <source>No right answer indicated for choice question %1</source>
        <translation>Aucune bonne réponse indiquée pour la question à choix %1</translation>
    </message>
    <message>
        <source>error in choice questions</source>
        <translation>erreur dans les questions à choix</translation>
    </message>
    <message>
        <source>No |end| statement after the choice questions.</source>
        <translation>Pas de ligne |end| après les questions à choix.</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the choice questions.</source>
        <translation>Il semble manquer une ligne |end| après les questions à choix.</translation>
    </message>
    <message>
        <source>no . where one expected. Choice question %1 Cannot finish testing file.</source>
        <translation>pas de point là où il en faut un. Question à choix %1 Impossible de terminer le test du fichier.</translation>
    </message>
    <message>
        <source>The player shows only the first %1 choice questions: this one and those after it are never shown.</source>
        <translation>Le lecteur ne montre que les %1 premières questions à choix&#xa0;: celle-ci et les suivantes ne sont jamais montrées.</translation>
    </message>
    <message>
        <source>This quiz already contains a choice section.</source>
        <translation>Ce quiz contient déjà une section de questions à choix.</translation>
    </message>
    <message>
        <source>Choice question items</source>
        <translation>Questions à choix</translation>
    </message>
    <message>
        <source>There were %1 choice questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation>Le fichier contient%1 questions à choix.</translation>
    </message>
</context>
<context>
    <name>creator::ClassResults</name>
    <message>
        <source>passed</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>non réussi</translation>
    </message>
    <message>
        <source>Another version of the quiz: %1 (SHA-256 %2…)</source>
        <translation>Une autre version du quiz&#xa0;: %1 (SHA-256 %2…)</translation>
    </message>
    <message>
        <source>%1 was skipped: %2.</source>
        <translation>%1 a été ignoré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fausse</translation>
    </message>
    <message>
        <source>unanswered</source>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>written</source>
        <translation>rédigée</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Share right</source>
        <translation>Part de justes</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right, %4 % %5</source>
        <translation>%1&#xa0;: %2 sur %3 justes, %4&#xa0;% %5</translation>
    </message>
    <message>
        <source>Share of right answers:</source>
        <translation>Part de réponses justes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>creator::ClassResultsWindow</name>
    <message>
        <source>passed</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>non réussi</translation>
    </message>
    <message>
        <source>Class results - %1</source>
        <translation>Résultats de la classe - %1</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;Essays</source>
        <translation>&amp;Rédactions</translation>
    </message>
    <message>
        <source>Export as &amp;CSV…</source>
        <translation>Exporter en &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Print class results…</source>
        <translation>&amp;Imprimer les résultats de la classe…</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Another version of the quiz (SHA-256 %1…): %2</source>
        <translation>Une autre version du quiz (SHA-256 %1…)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Share right</source>
        <translation>Part de justes</translation>
    </message>
    <message>
        <source>Share of right answers (%)</source>
        <translation>Part de réponses justes (%)</translation>
    </message>
    <message>
        <source>Share of right answers per question</source>
        <translation>Part de réponses justes par question</translation>
    </message>
    <message>
        <source>No student wrote an essay.</source>
        <translation>Aucun élève n’a écrit de rédaction.</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <extracomment>Keep &quot;|*.csv&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files|*.csv</source>
        <translation>Fichiers CSV|*.csv</translation>
    </message>
    <message>
        <source>The CSV file could not be written: %1</source>
        <translation>Le fichier CSV n’a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>The CSV file holds the results of this quiz; those of other versions are left out.</source>
        <translation>Le fichier CSV contient les résultats de ce quiz&#xa0;; ceux des autres versions n’y figurent pas.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Résultats de la classe</translation>
    </message>
    <message>
        <source>No results file was read.</source>
        <translation>Aucun fichier de résultats n’a été lu.</translation>
    </message>
</context>
<context>
    <name>creator::CreatorWindow</name>
    <message>
        <source>THQ Files |*.thq</source>
        <extracomment>Keep &quot;|*.thq&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Fichiers THQ |*.thq</translation>
    </message>
    <message>
        <source>GIFT files|*.gift *.txt</source>
        <extracomment>Keep &quot;|*.gift *.txt&quot;: the part after &quot;|&quot; is the file patterns.</extracomment>
        <translation>Fichiers GIFT|*.gift *.txt</translation>
    </message>
    <message>
        <source>The quiz has changes that are not saved. Save them first?</source>
        <translation>Le quiz contient des modifications non enregistrées. Les enregistrer d’abord&#xa0;?</translation>
    </message>
    <message>
        <source>I must save file first. OK to save?</source>
        <translation>Je dois d’abord enregistrer le fichier. D’accord pour l’enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Essayer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>S&amp;ave as ...</source>
        <comment>quizmake File menu</comment>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Import GIFT…</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Importer un fichier GIFT…</translation>
    </message>
    <message>
        <source>Ex&amp;port as GIFT…</source>
        <comment>quizmake File menu</comment>
        <translation>E&amp;xporter en GIFT…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>quizmake menu bar</comment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>quizmake Edit menu</comment>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>quizmake Edit menu</comment>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <comment>quizmake Edit menu</comment>
        <translation>Rechercher le sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <comment>quizmake Edit menu</comment>
        <translation>R&amp;emplacer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>quizmake Edit menu</comment>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>quizmake menu bar</comment>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Line numbers</source>
        <comment>quizmake View menu</comment>
        <translation>&amp;Numéros de ligne</translation>
    </message>
    <message>
        <source>&amp;Fixed-width font</source>
        <comment>quizmake View menu</comment>
        <translation>Police à &amp;chasse fixe</translation>
    </message>
    <message>
        <source>&amp;Test results</source>
        <comment>quizmake View menu</comment>
        <translation>&amp;Résultats du test</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>quizmake Help menu</comment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>quizmake Help menu</comment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Open quiz</source>
        <translation>Ouvrir un quiz</translation>
    </message>
    <message>
        <source>Save quiz as</source>
        <translation>Enregistrer le quiz sous</translation>
    </message>
    <message>
        <source>You did not select a file.</source>
        <translation>Vous n’avez choisi aucun fichier.</translation>
    </message>
    <message>
        <source>File already exists. Replace?</source>
        <translation>Le fichier existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>En êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Import GIFT</source>
        <translation>Importer un fichier GIFT</translation>
    </message>
    <message>
        <source>Cannot open the GIFT file %1: %2.</source>
        <translation>Impossible d’ouvrir le fichier GIFT %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 holds no GIFT question.</source>
        <translation>%1 ne contient aucune question GIFT.</translation>
    </message>
    <message>
        <source>This quiz holds no question to export as GIFT.</source>
        <translation>Ce quiz ne contient aucune question à exporter en GIFT.</translation>
    </message>
    <message>
        <source>Export as GIFT</source>
        <translation>Exporter en GIFT</translation>
    </message>
    <message>
        <source>Cannot save the GIFT file %1: %2. The file was not saved.</source>
        <translation>Impossible d’enregistrer le fichier GIFT %1&#xa0;: %2. Le fichier n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>%1

The text has not changed since %2 was last opened or saved.</source>
        <translation>%1

Le texte n’a pas changé depuis la dernière ouverture ou le dernier enregistrement de %2.</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>I cannot test file until it is saved.</source>
        <translation>Je ne peux pas tester le fichier tant qu’il n’est pas enregistré.</translation>
    </message>
    <message>
        <source>The checks found problems in this quiz; the Test results list shows them. Play it anyway?</source>
        <translation>Les vérifications ont trouvé des problèmes dans ce quiz&#xa0;; la liste des résultats du test les montre. L’essayer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>The player, quizplay, was found neither beside this program nor on the PATH.</source>
        <translation>Le lecteur, quizplay, n’a été trouvé ni à côté de ce programme ni dans le PATH.</translation>
    </message>
    <message>
        <source>Cannot start %1: error %2</source>
        <translation>Impossible de lancer %1&#xa0;: erreur %2</translation>
    </message>
    <message>
        <source>Quit? Did you save your file? Click no for another chance.</source>
        <translation>Quitter&#xa0;? Avez-vous enregistré votre fichier&#xa0;? Cliquez sur Non pour avoir encore une chance.</translation>
    </message>
    <message>
        <source>&amp;Multiple Choice questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>Questions à &amp;choix multiple</translation>
    </message>
    <message>
        <source>M&amp;atching questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>Questions d’&amp;association</translation>
    </message>
    <message>
        <source>&amp;Essay questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>Questions de &amp;rédaction</translation>
    </message>
    <message>
        <source>&amp;True False questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>Questions &amp;vrai / faux</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>Questions de texte à trous</translation>
    </message>
    <message>
        <source>Web pages|*.html</source>
        <translation>Pages web|*.html</translation>
    </message>
    <message>
        <source>Export as &amp;web page…</source>
        <comment>quizmake File menu</comment>
        <translation>Exporter en page &amp;web…</translation>
    </message>
    <message>
        <source>Export as web page</source>
        <translation>Exporter en page web</translation>
    </message>
    <message>
        <source>The web page %1 was written. It plays the quiz in any browser.</source>
        <translation>La page web %1 a été écrite. Elle fait jouer le quiz dans n’importe quel navigateur.</translation>
    </message>
    <message>
        <source>The web page %1 was written without:</source>
        <translation>La page web %1 a été écrite sans&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <comment>quizmake File menu</comment>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened. Overwrite it?</source>
        <translation>Le fichier a été modifié par un autre programme depuis son ouverture. L’écraser&#xa0;?</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Reload it?</source>
        <translation>Le fichier %1 a été modifié par un autre programme. Le recharger&#xa0;?</translation>
    </message>
    <message>
        <source>SCORM packages|*.zip</source>
        <translation>Paquets SCORM|*.zip</translation>
    </message>
    <message>
        <source>Export as &amp;LMS package (SCORM)…</source>
        <comment>quizmake File menu</comment>
        <translation>Exporter en paquet &amp;LMS (SCORM)…</translation>
    </message>
    <message>
        <source>Which SCORM version should the package follow?

Yes: SCORM 1.2, which every learning platform imports.
No: SCORM 2004 4th Edition.</source>
        <translation>Quelle version de SCORM le paquet doit-il suivre&#xa0;?

Oui&#xa0;: SCORM 1.2, que toute plateforme d’apprentissage importe.
Non&#xa0;: SCORM 2004 4th Edition.</translation>
    </message>
    <message>
        <source>Export as LMS package</source>
        <translation>Exporter en paquet LMS</translation>
    </message>
    <message>
        <source>The LMS package %1 was written. Upload it to your learning platform as a SCORM package.</source>
        <translation>Le paquet LMS %1 a été écrit. Déposez-le sur votre plateforme d’apprentissage comme paquet SCORM.</translation>
    </message>
    <message>
        <source>The LMS package %1 was written without:</source>
        <translation>Le paquet LMS %1 a été écrit sans&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Choice questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>&amp;Questions à choix</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Résultats</translation>
    </message>
    <message>
        <source>Open class &amp;results…</source>
        <comment>quizmake Results menu</comment>
        <translation>Ouvrir les &amp;résultats de la classe…</translation>
    </message>
    <message>
        <source>Open results &amp;folder…</source>
        <comment>quizmake Results menu</comment>
        <translation>Ouvrir un &amp;dossier de résultats…</translation>
    </message>
    <message>
        <source>Open class results</source>
        <extracomment>Keep &quot;|*.bqresults.json&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Ouvrir les résultats de la classe</translation>
    </message>
    <message>
        <source>Brightquill results|*.bqresults.json</source>
        <translation>Résultats Brightquill|*.bqresults.json</translation>
    </message>
    <message>
        <source>Open results folder</source>
        <translation>Ouvrir un dossier de résultats</translation>
    </message>
    <message>
        <source>Print answer &amp;key…</source>
        <comment>quizmake File menu</comment>
        <translation>Imprimer le &amp;corrigé…</translation>
    </message>
    <message>
        <source>Print works&amp;heet…</source>
        <comment>quizmake File menu</comment>
        <translation>Imprimer la &amp;fiche d’exercices…</translation>
    </message>
    <message>
        <source>This quiz holds no question to print.</source>
        <translation>Ce quiz ne contient aucune question à imprimer.</translation>
    </message>
    <message>
        <source>Some of this quiz cannot be read and is left out:

%1

Print the rest?</source>
        <translation>Une partie de ce quiz est illisible et sera laissée de côté&#xa0;:

%1

Imprimer le reste&#xa0;?</translation>
    </message>
    <message>
        <source>quiz</source>
        <translation>quiz</translation>
    </message>
    <message>
        <source>%1 - answer key</source>
        <translation>%1 - corrigé</translation>
    </message>
    <message>
        <source>%1 - worksheet</source>
        <translation>%1 - fiche d’exercices</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>quizmake Insert menu</comment>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Skeletons with &amp;explanation lines</source>
        <comment>quizmake View menu</comment>
        <translation>&amp;Squelettes avec lignes d’explication</translation>
    </message>
</context>
<context>
    <name>creator::EditCommands</name>
    <message>
        <source>Find what:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Text not found</source>
        <translation>Texte introuvable</translation>
    </message>
    <message>
        <source>Replace with what:</source>
        <translation>Remplacer par&#xa0;:</translation>
    </message>
    <message>
        <source>%1 replacements) made</source>
        <translation>%1 remplacement(s) effectué(s)</translation>
    </message>
    <message>
        <source>Undo Replacements?</source>
        <translation>Annuler les remplacements&#xa0;?</translation>
    </message>
</context>
<context>
    <name>creator::EssaySection</name>
    <message>
        <source>There appears to be no |end| statement after the essay question section.</source>
        <translation>Il semble n’y avoir aucune ligne |end| après la section des questions de rédaction.</translation>
    </message>
    <message>
        <source>Error in essay questions</source>
        <translation>Erreur dans les questions de rédaction</translation>
    </message>
    <message>
        <source>Improper characters at essay position %1</source>
        <translation>Caractères incorrects à la question de rédaction %1</translation>
    </message>
    <message>
        <source>This quiz already contains an essay section.</source>
        <translation>Ce quiz contient déjà une section de rédaction.</translation>
    </message>
    <message>
        <source>Essay question items</source>
        <translation>Questions de rédaction</translation>
    </message>
    <message>
        <source>There were %1 essay questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation>Le fichier contient%1 questions de rédaction.</translation>
    </message>
    <message>
        <source>The player shows only the first %1 essay questions: this one and those after it are never shown.</source>
        <translation>Le lecteur ne montre que les %1 premières questions de rédaction&#xa0;: celle-ci et les suivantes ne sont jamais montrées.</translation>
    </message>
</context>
<context>
    <name>creator::FeedbackCheck</name>
    <message>
        <source>An also. line gives another answer only in fill in the blank: the player skips it here.</source>
        <translation>Une ligne also. ne donne une autre réponse que dans un texte à trous&#xa0;: le lecteur la saute ici.</translation>
    </message>
    <message>
        <source>This why. line stands before the first question: the player skips it.</source>
        <translation>Cette ligne why. précède la première question&#xa0;: le lecteur la saute.</translation>
    </message>
    <message>
        <source>This also. line stands before the first question: the player skips it.</source>
        <translation>Cette ligne also. précède la première question&#xa0;: le lecteur la saute.</translation>
    </message>
    <message>
        <source>Question%1 has more than %2 also. lines: the player accepts only the first %2.</source>
        <translation>La question%1 a plus de %2 lignes also.&#xa0;: le lecteur n’accepte que les %2 premières.</translation>
    </message>
    <message>
        <source>The explanation of the section is longer than %1 characters: the player shows only the first %1.</source>
        <translation>L’explication de la section dépasse %1 caractères&#xa0;: le lecteur n’en montre que les %1 premiers.</translation>
    </message>
    <message>
        <source>The explanation of question%1 is longer than %2 characters: the player shows only the first %2.</source>
        <translation>L’explication de la question%1 dépasse %2 caractères&#xa0;: le lecteur n’en montre que les %2 premiers.</translation>
    </message>
</context>
<context>
    <name>creator::FillInBlankSection</name>
    <message>
        <source>No answer for a question in the file.</source>
        <translation>Pas de réponse pour une question du fichier.</translation>
    </message>
    <message>
        <source>You put no answer for fill in the blank question %1</source>
        <translation>Vous n’avez mis aucune réponse pour la question de texte à trous %1</translation>
    </message>
    <message>
        <source>No |end| statement after fill in the blank questions.</source>
        <translation>Pas de ligne |end| après les questions de texte à trous.</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the fill in the blank questions.</source>
        <translation>Il semble n’y avoir aucune ligne |end| après les questions de texte à trous.</translation>
    </message>
    <message>
        <source>no . where one expected in fill in the blank position%1. Leaving test.</source>
        <translation>pas de point là où il en faut un dans le texte à trous, position%1. Fin du test.</translation>
    </message>
    <message>
        <source>error in  fill in the blank questions</source>
        <translation>erreur dans les  questions de texte à trous</translation>
    </message>
    <message>
        <source>This quiz already contains a fill in the blank section.</source>
        <translation>Ce quiz contient déjà une section de texte à trous.</translation>
    </message>
    <message>
        <source>Fill in the blank question items</source>
        <translation>Questions de texte à trous</translation>
    </message>
    <message>
        <source>There were %1 fill in the blank questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation>Le fichier contient%1 questions de texte à trous.</translation>
    </message>
    <message>
        <source>The player shows only the first %1 fill in the blank questions: this one and those after it are never shown.</source>
        <translation>Le lecteur ne montre que les %1 premières questions de texte à trous&#xa0;: celle-ci et les suivantes ne sont jamais montrées.</translation>
    </message>
</context>
<context>
    <name>creator::InsertCommand</name>
    <message>
        <source>How many items would you like (number from %1 to %2)?</source>
        <translation>Combien d’éléments voulez-vous (nombre de %1 à %2)&#xa0;?</translation>
    </message>
    <message>
        <source>Must be number between %1 and %2</source>
        <translation>Il faut un nombre entre %1 et %2</translation>
    </message>
    <message>
        <source>How many answers would each question have (number from %1 to %2)?</source>
        <translation>Combien de réponses chaque question doit-elle avoir (nombre de %1 à %2)&#xa0;?</translation>
    </message>
</context>
<context>
    <name>creator::MatchingSection</name>
    <message>
        <source>error in  matching questions</source>
        <translation>erreur dans les  questions d’association</translation>
    </message>
    <message>
        <source>No |end| statement after matching questions.</source>
        <translation>Pas de ligne |end| après les questions d’association.</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the matching questions.</source>
        <translation>Il semble n’y avoir aucune ligne |end| après les questions d’association.</translation>
    </message>
    <message>
        <source>Unrecognized line in Matching section. Character string %1 Check format.</source>
        <translation>Ligne non reconnue dans la section d’association. Chaîne de caractères %1 Vérifiez le format.</translation>
    </message>
    <message>
        <source>There are not enought definitions to match the terms in the matching section.</source>
        <translation>Il n’y a pas assez de définitions pour tous les termes de la section d’association.</translation>
    </message>
    <message>
        <source>This quiz already contains a matching section.</source>
        <translation>Ce quiz contient déjà une section d’association.</translation>
    </message>
    <message>
        <source>Matching question items</source>
        <translation>Questions d’association</translation>
    </message>
    <message>
        <source>There were %1 matching questions in the file.</source>
        <translation>Le fichier contient%1 questions d’association.</translation>
    </message>
</context>
<context>
    <name>creator::MultipleChoiceSection</name>
    <message>
        <source>No |end| statement after the multiple choice questions.</source>
        <translation>Pas de ligne |end| après les questions à choix multiple.</translation>
    </message>
    <message>
        <source>No answer %1 for multiple choice question %2</source>
        <translation>Pas de réponse %1 pour la question à choix multiple %2</translation>
    </message>
    <message>
        <source>No right answer indicated for multiple choice question %1</source>
        <translation>Aucune bonne réponse indiquée pour la question à choix multiple %1</translation>
    </message>
    <message>
        <source>error in file</source>
        <translation>erreur dans le fichier</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the multiple choice questions.</source>
        <translation>Il semble n’y avoir aucune ligne |end| après les questions à choix multiple.</translation>
    </message>
    <message>
        <source>no . where one expected. Multiple choice question %1 Cannot finish testing file.</source>
        <translation>pas de point là où il en faut un. Question à choix multiple %1 Impossible de terminer le test du fichier.</translation>
    </message>
    <message>
        <source>This quiz already contains a multiple choice section.</source>
        <translation>Ce quiz contient déjà une section à choix multiple.</translation>
    </message>
    <message>
        <source>Multiple choice question items</source>
        <translation>Questions à choix multiple</translation>
    </message>
    <message>
        <source>There were %1 multiple choice questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation>Le fichier contient%1 questions à choix multiple.</translation>
    </message>
    <message>
        <source>The player shows only the first %1 multiple choice questions: this one and those after it are never shown.</source>
        <translation>Le lecteur ne montre que les %1 premières questions à choix multiple&#xa0;: celle-ci et les suivantes ne sont jamais montrées.</translation>
    </message>
    <message>
        <source>Answer %1 of multiple choice question %2 is empty</source>
        <translation>La réponse %1 de la question à choix multiple %2 est vide</translation>
    </message>
</context>
<context>
    <name>creator::Paper</name>
    <message>
        <source>Multiple choice</source>
        <translation>Choix multiple</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Association</translation>
    </message>
    <message>
        <source>Essay</source>
        <translation>Rédaction</translation>
    </message>
    <message>
        <source>True or false</source>
        <translation>Vrai ou faux</translation>
    </message>
    <message>
        <source>Fill in the blank</source>
        <translation>Texte à trous</translation>
    </message>
    <message>
        <source>(The quiz gives no right answer.)</source>
        <translation>(Le quiz ne donne pas de bonne réponse.)</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Write the letter of the right definition on the line before each term.</source>
        <translation>Écris la lettre de la bonne définition sur la ligne devant chaque terme.</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Fiche d’exercices</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Choice questions</source>
        <translation>Questions à choix</translation>
    </message>
</context>
<context>
    <name>creator::QuizEditor</name>
    <message>
        <source>Quiz text</source>
        <translation>Texte du quiz</translation>
    </message>
</context>
<context>
    <name>creator::QuizFileIo</name>
    <message>
        <source>Cannot save the quiz file %1: %2. The file was not saved.</source>
        <translation>Impossible d’enregistrer le fichier de quiz %1&#xa0;: %2. Le fichier n’a pas été enregistré.</translation>
    </message>
</context>
<context>
    <name>creator::ScormExport</name>
    <message>
        <source>cannot make the package: %1</source>
        <translation>impossible de créer le paquet&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>creator::ScormPage</name>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Your answers and your score have gone to your learning platform.</source>
        <translation>Tes réponses et ton score ont été transmis à ta plateforme d’apprentissage.</translation>
    </message>
    <message>
        <source>Your learning platform did not take your answers just now. This browser keeps them, and the page sends them again with your next answer.</source>
        <translation>Ta plateforme d’apprentissage n’a pas pris tes réponses à l’instant. Ce navigateur les garde, et la page les renvoie avec ta prochaine réponse.</translation>
    </message>
    <message>
        <source>Your essays are too long for your learning platform to keep for your next visit. This browser keeps them as a draft; print them or paste them to the clipboard to be safe.</source>
        <translation>Tes rédactions sont trop longues pour que ta plateforme d’apprentissage les garde jusqu’à ta prochaine visite. Ce navigateur les garde comme brouillon&#xa0;; imprime-les ou copie-les dans le presse-papiers par précaution.</translation>
    </message>
    <message>
        <source>Questions not answered yet: %1. Do you want to finish anyway?</source>
        <translation>Questions sans réponse&#xa0;: %1. Veux-tu terminer quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>creator::SettingsSection</name>
    <message>
        <source>Settings: time limit 1 to 600 minutes, shuffle yes or no, pass mark 0 to 100 percent; delete a line to leave its setting out.</source>
        <translation>Paramètres&#xa0;: time limit de 1 à 600 minutes, shuffle yes ou no, pass mark de 0 à 100 pour cent&#xa0;; supprimez une ligne pour omettre son paramètre.</translation>
    </message>
    <message>
        <source>This quiz already contains a settings section.</source>
        <translation>Ce quiz contient déjà une section de paramètres.</translation>
    </message>
</context>
<context>
    <name>creator::TestCommand</name>
    <message>
        <source>You have not entered any questions.</source>
        <translation>Vous n’avez saisi aucune question.</translation>
    </message>
    <message>
        <source>%1 The player reads only the one at line %2; this one is never read.</source>
        <translation>%1 Le lecteur ne lit que celle de la ligne %2&#xa0;; celle-ci n’est jamais lue.</translation>
    </message>
    <message>
        <source>This quiz has no section that the player can read: it shows no questions.</source>
        <translation>Ce quiz n’a aucune section que le lecteur puisse lire&#xa0;: il ne montre aucune question.</translation>
    </message>
</context>
<context>
    <name>creator::TestResults</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Show the rest in the results list only</source>
        <translation>Afficher la suite dans la liste des résultats uniquement</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>creator::TestResultsPanel</name>
    <message>
        <source>Test results</source>
        <translation>Résultats du test</translation>
    </message>
</context>
<context>
    <name>creator::TrueFalseSection</name>
    <message>
        <source>error in  true false questions</source>
        <translation>erreur dans les  questions vrai / faux</translation>
    </message>
    <message>
        <source>No |end| statement after the true / false questions.</source>
        <translation>Pas de ligne |end| après les questions vrai / faux.</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the true / false questions.</source>
        <translation>Il semble n’y avoir aucune ligne |end| après les questions vrai / faux.</translation>
    </message>
    <message>
        <source>no . where one expected at True false question %1</source>
        <translation>pas de point là où il en faut un à la question vrai / faux %1</translation>
    </message>
    <message>
        <source>No right answer indicated for true /false question %1</source>
        <translation>Aucune bonne réponse indiquée pour la question vrai / faux %1</translation>
    </message>
    <message>
        <source>unrecognized characters at true false %1</source>
        <translation>caractères non reconnus à la question vrai / faux %1</translation>
    </message>
    <message>
        <source>This quiz already contains a true / false section.</source>
        <translation>Ce quiz contient déjà une section vrai / faux.</translation>
    </message>
    <message>
        <source>True / false question items</source>
        <translation>Questions vrai / faux</translation>
    </message>
    <message>
        <source>There were %1 true / false questions in the file.</source>
        <translation>Le fichier contient%1 questions vrai / faux.</translation>
    </message>
    <message>
        <source>The player shows only the first %1 true / false questions: this one and those after it are never shown.</source>
        <translation>Le lecteur ne montre que les %1 premières questions vrai / faux&#xa0;: celle-ci et les suivantes ne sont jamais montrées.</translation>
    </message>
</context>
<context>
    <name>creator::WebExport</name>
    <message>
        <source>Multiple choice question %1</source>
        <translation>Question à choix multiple %1</translation>
    </message>
    <message>
        <source>True / false question %1</source>
        <translation>Question vrai / faux %1</translation>
    </message>
    <message>
        <source>Essay question %1</source>
        <translation>Question de rédaction %1</translation>
    </message>
    <message>
        <source>The matching questions</source>
        <translation>Les questions d’association</translation>
    </message>
    <message>
        <source>%1: %2 is left out: %3</source>
        <extracomment>A line of the web export&apos;s report: the question, the file it names, why the page goes without it.</extracomment>
        <translation>%1&#xa0;: %2 est laissé de côté&#xa0;: %3</translation>
    </message>
    <message>
        <source>the file is not there</source>
        <translation>le fichier est absent</translation>
    </message>
    <message>
        <source>the page is not there</source>
        <translation>la page est absente</translation>
    </message>
    <message>
        <source>the page lies outside the quiz folder</source>
        <translation>la page se trouve hors du dossier du quiz</translation>
    </message>
    <message>
        <source>%1 holds no question</source>
        <translation>%1 ne contient aucune question</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Choice question %1</source>
        <translation>Question à choix %1</translation>
    </message>
</context>
<context>
    <name>creator::WebMedia</name>
    <message>
        <source>The picture could not be written as PNG: %1.</source>
        <translation>L’image n’a pas pu être écrite en PNG&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>Le fichier n’a pas pu être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file is not a WAV sound.</source>
        <translation>Le fichier n’est pas un son WAV.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>The player neither shows nor plays files whose names end in &quot;%1&quot;.</source>
        <translation>Le lecteur n’affiche ni ne lit les fichiers dont le nom se termine par «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>encoding took longer than %1 s and was stopped.</source>
        <extracomment>Follows &quot;The video could not be converted: &quot;.</extracomment>
        <translation>la conversion a duré plus de %1&#xa0;s et a été arrêtée.</translation>
    </message>
    <message>
        <source>GStreamer&apos;s tools, which convert videos for web pages, are not installed (packages gstreamer1.0-tools and gstreamer1.0-plugins-base-apps).</source>
        <translation>Les outils de GStreamer, qui convertissent les vidéos pour les pages web, ne sont pas installés (paquets gstreamer1.0-tools et gstreamer1.0-plugins-base-apps).</translation>
    </message>
    <message>
        <source>No encoder for a video format that browsers play is installed: WebM needs the package gstreamer1.0-plugins-good, MP4 the package gstreamer1.0-plugins-ugly.</source>
        <translation>Aucun encodeur n’est installé pour un format vidéo que les navigateurs lisent&#xa0;: WebM demande le paquet gstreamer1.0-plugins-good, MP4 le paquet gstreamer1.0-plugins-ugly.</translation>
    </message>
    <message>
        <source>The file is not a video that can be played.</source>
        <translation>Le fichier n’est pas une vidéo lisible.</translation>
    </message>
    <message>
        <source>No encoder for the video&apos;s sound is installed (Vorbis for WebM, AAC for MP4).</source>
        <translation>Aucun encodeur n’est installé pour le son de la vidéo (Vorbis pour WebM, AAC pour MP4).</translation>
    </message>
    <message>
        <source>The video could not be converted: %1</source>
        <translation>La vidéo n’a pas pu être convertie&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>creator::WebPage</name>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédente</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the page</source>
        <translation>Fermer la page</translation>
    </message>
    <message>
        <source>The picture for this question</source>
        <translation>L’image de cette question</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Kinds of question</source>
        <translation>Types de questions</translation>
    </message>
    <message>
        <source>Put each letter into the box of its term: click the letter, then the box, or drag the letter onto the box. Delete empties a box.</source>
        <translation>Place chaque lettre dans la case de son terme&#xa0;: clique sur la lettre, puis sur la case, ou fais glisser la lettre sur la case. Suppr vide une case.</translation>
    </message>
    <message>
        <source>Your answers are on the clipboard.</source>
        <translation>Tes réponses sont dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The browser did not let the page copy. Your answers are selected here: press Ctrl+C to copy them.</source>
        <translation>Le navigateur n’a pas laissé la page copier. Tes réponses sont sélectionnées ici&#xa0;: appuie sur Ctrl+C pour les copier.</translation>
    </message>
    <message>
        <source>this browser keeps no data for this page</source>
        <translation>ce navigateur ne garde aucune donnée pour cette page</translation>
    </message>
    <message>
        <source>&amp;Download results</source>
        <translation>&amp;Télécharger les résultats</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>platform::CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with its command line.</extracomment>
        <translation>%1&#xa0;: %2
Essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus.
</translation>
    </message>
</context>
<context>
    <name>platform::DialogMessageSink</name>
    <message>
        <source>Show no more messages for this quiz section</source>
        <translation>Ne plus afficher de messages pour cette section du quiz</translation>
    </message>
</context>
<context>
    <name>platform::FileSave</name>
    <message>
        <source>The folder does not exist</source>
        <translation>Le dossier n’existe pas</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>Le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Le fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Le disque est plein</translation>
    </message>
    <message>
        <source>No file name was given</source>
        <translation>Aucun nom de fichier n’a été donné</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>C’est un dossier, pas un fichier</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>&lt;h1&gt;Help is not available&lt;/h1&gt;&lt;p&gt;The help file %1 could not be found.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;L’aide n’est pas disponible&lt;/h1&gt;&lt;p&gt;Le fichier d’aide %1 est introuvable.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>platform::MediaControl</name>
    <message>
        <source>No sound</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation>Sans son</translation>
    </message>
    <message>
        <source>No audio output device was found, so this clip cannot be heard.</source>
        <translation>Aucune sortie audio n’a été trouvée&#xa0;: cet enregistrement ne peut pas être écouté.</translation>
    </message>
    <message>
        <source>No MIDI</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation>Sans MIDI</translation>
    </message>
    <message>
        <source>Unusable</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>The clip %1 cannot be found.</source>
        <translation>L’enregistrement %1 est introuvable.</translation>
    </message>
    <message>
        <source>The device type &quot;%1&quot; is not known.</source>
        <translation>Le type d’appareil «&#xa0;%1&#xa0;» est inconnu.</translation>
    </message>
    <message>
        <source>Brightquill: %1</source>
        <translation>Brightquill&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a MIDI tune that can be played.</source>
        <translation>Le fichier %1 n’est pas une mélodie MIDI qui peut être jouée.</translation>
    </message>
    <message>
        <source>The clip %1 cannot be played.</source>
        <translation>L’enregistrement %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The clip %1 cannot be played: %2</source>
        <translation>L’enregistrement %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>No player</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation>En panne</translation>
    </message>
    <message>
        <source>The media player could not be started, so clips cannot be played here. %1</source>
        <translation>Le lecteur de média n’a pas pu démarrer&#xa0;: les enregistrements ne peuvent pas être lus ici. %1</translation>
    </message>
    <message>
        <source>Media control</source>
        <translation>Lecteur de média</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The status word, then what went wrong, in the status&apos;s tooltip.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Tunes cannot be rendered here. %1</source>
        <translation>Les mélodies ne peuvent pas être rendues en son ici. %1</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found in %1, so tunes cannot be played. Installing the package timgm6mb-soundfont or fluid-soundfont-gm brings one.</source>
        <extracomment>%1 lists the folders that were looked through.</extracomment>
        <translation>Aucun jeu de sons General MIDI (SoundFont) n’a été trouvé dans %1&#xa0;: les mélodies ne peuvent pas être jouées. Installer le paquet timgm6mb-soundfont ou fluid-soundfont-gm en apporte un.</translation>
    </message>
</context>
<context>
    <name>platform::Modules</name>
    <message>
        <source>The module %1 belongs to another version of Brightquill.</source>
        <translation>Le module %1 appartient à une autre version de Brightquill.</translation>
    </message>
    <message>
        <source>The module %1 is missing: it is neither in %2 nor in %3.</source>
        <translation>Le module %1 manque&#xa0;: il n’est ni dans %2 ni dans %3.</translation>
    </message>
    <message>
        <source>The module %1 could not be loaded: %2.</source>
        <translation>Le module %1 n’a pas pu être chargé&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>platform::PictureLoader</name>
    <message>
        <source>The picture could not be read: %1.</source>
        <translation>L’image n’a pas pu être lue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The picture could not be opened: %1.</source>
        <translation>L’image n’a pas pu être ouverte&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Windows metafiles cannot be drawn here. %1</source>
        <translation>Les métafichiers Windows ne peuvent pas être dessinés ici. %1</translation>
    </message>
    <message>
        <source>The file is not a Windows metafile that can be drawn.</source>
        <translation>Le fichier n’est pas un métafichier Windows qui peut être dessiné.</translation>
    </message>
    <message>
        <source>The picture file does not exist.</source>
        <translation>Le fichier de l’image n’existe pas.</translation>
    </message>
    <message>
        <source>Enhanced metafiles (EMF) cannot be shown on this system.</source>
        <translation>Les métafichiers améliorés (EMF) ne peuvent pas être affichés sur ce système.</translation>
    </message>
</context>
<context>
    <name>platform::PrintService</name>
    <message>
        <source>Printing could not be started, so nothing was printed. %1</source>
        <translation>L’impression n’a pas pu démarrer&#xa0;: rien n’a été imprimé. %1</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job, so nothing was printed.</source>
        <translation>L’imprimante %1 n’a pas accepté la tâche&#xa0;: rien n’a été imprimé.</translation>
    </message>
    <message>
        <source>There is no printer set up on this computer. Do you want to save the pages as a PDF file instead?</source>
        <translation>Aucune imprimante n’est installée sur cet ordinateur. Veux-tu plutôt enregistrer les pages dans un fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>Save the pages as a PDF file</source>
        <translation>Enregistrer les pages dans un fichier PDF</translation>
    </message>
    <message>
        <source>PDF files|*.pdf</source>
        <extracomment>Keep &quot;|*.pdf&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Fichiers PDF|*.pdf</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>Le fichier PDF %1 n’a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>platform::SpokenName</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a control is, then its text, as a screen reader speaks it: &quot;Choice a: Mars&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>player::AboutBox</name>
    <message>
        <source>About Brightquill</source>
        <translation>À propos de Brightquill</translation>
    </message>
    <message>
        <source>Version: %1.%2</source>
        <translation>Version&#xa0;: %1.%2</translation>
    </message>
    <message>
        <source>Homework quizzes for students, from the Brightquill team.</source>
        <translation>Des quiz à faire en devoir, pour les élèves, par l’équipe Brightquill.</translation>
    </message>
    <message>
        <source>Brightquill plays quizzes written with the Brightquill Creator. Choose a quiz with File &gt; Open, then press the button of a kind of question to answer it. Help &gt; Contents explains every window.

This program is free to use for teaching and learning.</source>
        <translation>Brightquill affiche les quiz écrits avec le Créateur Brightquill. Choisis un quiz avec Fichier &gt; Ouvrir, puis appuie sur le bouton d’un type de question pour y répondre. Aide &gt; Sommaire explique chaque fenêtre.

Libre d’utilisation pour enseigner et apprendre.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Kinds of question: multiple choice, matching, essay, true / false, fill in the blank and choice questions.</source>
        <translation>Types de questions&#xa0;: choix multiple, association, rédaction, vrai / faux, texte à trous et questions à choix.</translation>
    </message>
</context>
<context>
    <name>player::Attachments</name>
    <message>
        <source>Use the media control to play the video associated with this question.</source>
        <translation>Utilise le lecteur de média pour regarder la vidéo de cette question.</translation>
    </message>
    <message>
        <source>I could not find a web browser. Do you want to locate your browser file? Click No if you do not have internet access.</source>
        <translation>Je n’ai trouvé aucun navigateur web. Veux-tu indiquer toi-même le programme de ton navigateur&#xa0;? Clique sur Non si tu n’as pas accès à Internet.</translation>
    </message>
    <message>
        <source>This feature requires internet access.</source>
        <translation>Cette fonction a besoin d’un accès à Internet.</translation>
    </message>
    <message>
        <source>Sorry. Did not work.</source>
        <translation>Désolé, cela n’a pas marché.</translation>
    </message>
    <message>
        <source>Could not browse file.</source>
        <translation>Impossible d’ouvrir le fichier dans le navigateur.</translation>
    </message>
    <message>
        <source>Your browser could not be remembered for the next time: %1 could not be written (%2).</source>
        <translation>Ton navigateur n’a pas pu être retenu pour la prochaine fois&#xa0;: %1 n’a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>son dossier n’a pas pu être créé</translation>
    </message>
    <message>
        <source>Locate your web browser</source>
        <translation>Indique ton navigateur web</translation>
    </message>
    <message>
        <source>Program files|*</source>
        <extracomment>Keep &quot;|*&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Programmes|*</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <extracomment>%1 is the web address or the page&apos;s file.</extracomment>
        <translation>Aucun navigateur web n’a pu ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>player::ChoiceQuestionWindow</name>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>%1 Wrong!</source>
        <translation>Faux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your answer: %1 (right)</source>
        <translation>Ta réponse&#xa0;: %1 (juste)</translation>
    </message>
    <message>
        <source>Your answer: %1    Right answer: %2</source>
        <translation>Ta réponse&#xa0;: %1    Bonne réponse&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>player::ChoiceWindow</name>
    <message>
        <source>Click here to get background information on the question.</source>
        <translation>Clique ici pour en savoir plus sur la question.</translation>
    </message>
    <message>
        <source>There are no choice questions to show.</source>
        <translation>Il n’y a aucune question à choix à montrer.</translation>
    </message>
    <message>
        <source>Choice Question %1 of %2</source>
        <translation>Question à choix %1 sur %2</translation>
    </message>
    <message>
        <source>Choice questions</source>
        <translation>Questions à choix</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="vanished">Question</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">En savoir &amp;plus</translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">Voir l’&amp;image</translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">Voir le &amp;score</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
</context>
<context>
    <name>player::EssayDrafts</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>player::EssayPrint</name>
    <message>
        <source>Name: ____</source>
        <extracomment>The printed essay answers&apos; line for the student&apos;s name.</extracomment>
        <translation>Nom&#xa0;: ____</translation>
    </message>
    <message>
        <source>MMMM dd, yyyy</source>
        <extracomment>The printed date&apos;s pattern (QLocale::toString): put day, month name and year in your language&apos;s order, e.g. &quot;d. MMMM yyyy&quot;. MMMM is the month&apos;s name in your language.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>player::EssayWindow</name>
    <message>
        <source>Essay questions</source>
        <translation>Questions de rédaction</translation>
    </message>
    <message>
        <source>Did you print your answers or paste them to the clipboard? Click no for another chance.</source>
        <translation>As-tu imprimé tes réponses ou les as-tu copiées dans le presse-papiers&#xa0;? Clique sur Non pour avoir encore une chance.</translation>
    </message>
    <message>
        <source>Click here to move to the next question.</source>
        <translation>Clique ici pour passer à la question suivante.</translation>
    </message>
    <message>
        <source>Click here for more information on the question.</source>
        <translation>Clique ici pour en savoir plus sur la question.</translation>
    </message>
    <message>
        <source>Enter your answer here and then click the Next button for the next question.</source>
        <translation>Écris ta réponse ici, puis clique sur le bouton Suivante pour passer à la question suivante.</translation>
    </message>
    <message>
        <source>Essay Question %1 of %2</source>
        <translation>Rédaction&#xa0;: question %1 sur %2</translation>
    </message>
    <message>
        <source>Your essay answers from %1 %2 were kept. Do you want to continue with them?</source>
        <translation>Tes réponses de rédaction du %1 à %2 ont été gardées. Veux-tu les reprendre&#xa0;?</translation>
    </message>
    <message>
        <source>Your answers cannot be kept in a draft (%1). Print them or paste them to the clipboard before you close.</source>
        <translation>Tes réponses ne peuvent pas être gardées dans un brouillon (%1). Imprime-les ou copie-les dans le presse-papiers avant de fermer.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>En savoir &amp;plus</translation>
    </message>
    <message>
        <source>Essay answers</source>
        <translation>Réponses de rédaction</translation>
    </message>
</context>
<context>
    <name>player::FillInBlankWindow</name>
    <message>
        <source>Fill-in-the-Blank Question %1 of %2</source>
        <translation>Texte à trous&#xa0;: question %1 sur %2</translation>
    </message>
    <message>
        <source>There are no fill-in-the-blank questions to show.</source>
        <translation>Il n’y a aucun texte à trous à afficher.</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>&amp;Check answer</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Juste&#xa0;!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Type your answer here.</source>
        <translation>Écris ta réponse ici.</translation>
    </message>
    <message>
        <source>Click here to see if your answer is correct.</source>
        <translation>Clique ici pour voir si ta réponse est juste.</translation>
    </message>
    <message>
        <source>Click here to advance to next question.</source>
        <translation>Clique ici pour passer à la question suivante.</translation>
    </message>
    <message>
        <source>You have not entered any answer</source>
        <translation>Tu n’as écrit aucune réponse</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>How a screen reader speaks the gap of a fill-in-the-blank sentence, &quot;[ ]&quot;.</extracomment>
        <translation>trou</translation>
    </message>
</context>
<context>
    <name>player::LetteredChoiceWindow</name>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>Voir le &amp;score</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>En savoir &amp;plus</translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>Voir l’&amp;image</translation>
    </message>
</context>
<context>
    <name>player::MainQuizWindow</name>
    <message>
        <source>Quiz file opener</source>
        <translation>Ouvrir un quiz</translation>
    </message>
    <message>
        <source>Brightquill Quiz files|*.thq</source>
        <extracomment>Keep &quot;|*.thq&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Quiz Brightquill|*.thq</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>quizplay File menu</comment>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>quizplay File menu</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>About ...</source>
        <comment>quizplay Help menu</comment>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Brightquill - %1</source>
        <translation>Brightquill - %1</translation>
    </message>
    <message>
        <source>Error number %1 in form load</source>
        <translation>Erreur numéro %1 au chargement</translation>
    </message>
    <message>
        <source>&amp;Multiple choice</source>
        <comment>buttons</comment>
        <translation>&amp;Choix multiple</translation>
    </message>
    <message>
        <source>M&amp;atching</source>
        <comment>buttons</comment>
        <translation>A&amp;ssociation</translation>
    </message>
    <message>
        <source>&amp;Essay</source>
        <comment>buttons</comment>
        <translation>&amp;Rédaction</translation>
    </message>
    <message>
        <source>&amp;True / False</source>
        <comment>buttons</comment>
        <translation>&amp;Vrai / Faux</translation>
    </message>
    <message>
        <source>&amp;Fill in the blank</source>
        <comment>buttons</comment>
        <translation>&amp;Texte à trous</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>quizplay main window menu bar</comment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>quizplay main window menu bar</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Choice questions</source>
        <comment>buttons</comment>
        <translation>&amp;Questions à choix</translation>
    </message>
    <message>
        <source>&amp;Results…</source>
        <comment>quizplay File menu</comment>
        <translation>&amp;Résultats…</translation>
    </message>
    <message>
        <source>&amp;Start again</source>
        <comment>quizplay File menu</comment>
        <translation>Re&amp;commencer</translation>
    </message>
</context>
<context>
    <name>player::MatchingWindow</name>
    <message>
        <source>Matching questions</source>
        <translation>Questions d’association</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>En savoir &amp;plus</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Score</translation>
    </message>
    <message>
        <source>Term %1: %2, answer box: %3</source>
        <translation>Terme %1&#xa0;: %2, case de réponse&#xa0;: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Letter %1: %2</source>
        <translation>Lettre %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 Wrong!</source>
        <translation>Faux&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>What a screen reader adds to a matching letter or answer box picked to be placed: &quot;Letter b: A satellite, picked&quot;.</extracomment>
        <translation>%1, sélectionné</translation>
    </message>
</context>
<context>
    <name>player::MultipleChoiceWindow</name>
    <message>
        <source>Click here to get background information on the question.</source>
        <translation>Clique ici pour en savoir plus sur la question.</translation>
    </message>
    <message>
        <source>There are no multiple-choice questions to show.</source>
        <translation>Il n’y a aucune question à choix multiple à afficher.</translation>
    </message>
    <message>
        <source>Multiple Choice Question %1 of %2</source>
        <translation>Choix multiple&#xa0;: question %1 sur %2</translation>
    </message>
    <message>
        <source>Multiple choice questions</source>
        <translation>Questions à choix multiple</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="vanished">Question</translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>Proposition %1</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">En savoir &amp;plus</translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">Voir l’&amp;image</translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">Voir le &amp;score</translation>
    </message>
</context>
<context>
    <name>player::PictureWindow</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be shown.

%2</source>
        <translation>L’image «&#xa0;%1&#xa0;» ne peut pas être affichée.

%2</translation>
    </message>
</context>
<context>
    <name>player::QuestionWindow</name>
    <message>
        <source>Question number</source>
        <translation>Numéro de la question</translation>
    </message>
    <message>
        <source>Click here to select this answer as your choice.</source>
        <translation>Clique ici pour choisir cette réponse.</translation>
    </message>
    <message>
        <source>Click here to display a the picture for this question.</source>
        <translation>Clique ici pour afficher l’image de cette question.</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
</context>
<context>
    <name>player::QuestionWindowMenus</name>
    <message>
        <source>&amp;Contents</source>
        <comment>quizplay Help menu</comment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Paste to clipboard</source>
        <comment>quizplay question window menu bar</comment>
        <translation>&amp;Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <comment>quizplay question window menu bar</comment>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>quizplay question window menu bar</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>quizplay question window menu bar</comment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Explanation</source>
        <comment>quizplay question window menu bar</comment>
        <extracomment>Shows what a good answer to the current question holds; offered after printing or copying.</extracomment>
        <translation>&amp;Explication</translation>
    </message>
</context>
<context>
    <name>player::ResultsSummary</name>
    <message>
        <source>No answer has been scored yet.</source>
        <translation>Aucune réponse n’a encore été notée.</translation>
    </message>
    <message>
        <source>Overall: %1 of %2 scored answers right (%3 %)</source>
        <translation>Au total&#xa0;: %1 réponses notées justes sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>This quiz sets no pass mark.</source>
        <translation>Ce quiz ne fixe pas de note de réussite.</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Non réussi</translation>
    </message>
    <message>
        <source>written</source>
        <translation>rédigée</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fausse</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Répondues</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Ton nom&#xa0;:</translation>
    </message>
    <message>
        <source>Save results</source>
        <extracomment>Keep &quot;|*.bqresults.json&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>Brightquill results|*.bqresults.json</source>
        <translation>Résultats Brightquill|*.bqresults.json</translation>
    </message>
    <message>
        <source>The results could not be saved: %1</source>
        <translation>Tes résultats n’ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2 answered, %3 right, %4 wrong</source>
        <translation>%1&#xa0;: %2 répondues, %3 justes, %4 fausses</translation>
    </message>
    <message>
        <source>Answer: %1 (%2)</source>
        <translation>Réponse&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Right answer: %1</source>
        <translation>Bonne réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Save results…</source>
        <translation>&amp;Enregistrer les résultats…</translation>
    </message>
    <message>
        <source>&amp;Print results…</source>
        <translation>&amp;Imprimer les résultats…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Pass mark: %1 %. No answer has been scored yet.</source>
        <translation>Note de réussite&#xa0;: %1&#xa0;%. Aucune réponse n’a encore été notée.</translation>
    </message>
</context>
<context>
    <name>player::TimeLimit</name>
    <message>
        <source>This quiz has a time limit of 1 minute. Start?</source>
        <translation>Ce quiz a une limite de temps d’une minute. Commencer&#xa0;?</translation>
    </message>
    <message>
        <source>This quiz has a time limit of %1 minutes. Start?</source>
        <translation>Ce quiz a une limite de temps de %1 minutes. Commencer&#xa0;?</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Start this quiz again? The clock starts again from the beginning.</source>
        <translation>Recommencer ce quiz&#xa0;? Le temps repart du début.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Le temps est écoulé.</translation>
    </message>
    <message>
        <source>1 minute left</source>
        <translation>Plus qu’une minute</translation>
    </message>
    <message>
        <source>5 minutes left</source>
        <translation>Plus que 5 minutes</translation>
    </message>
    <message>
        <source>The time is up. Your answers stay on screen, but no more answers can be given.</source>
        <translation>Le temps est écoulé. Tes réponses restent à l’écran, mais tu ne peux plus répondre.</translation>
    </message>
</context>
<context>
    <name>player::TrueFalseWindow</name>
    <message>
        <source>True / False questions</source>
        <translation>Questions vrai / faux</translation>
    </message>
    <message>
        <source>There are no true/false questions to show.</source>
        <translation>Il n’y a aucune question vrai / faux à afficher.</translation>
    </message>
    <message>
        <source>True False Question %1 of %2</source>
        <translation>Vrai ou faux&#xa0;: question %1 sur %2</translation>
    </message>
    <message>
        <source>Click here to go a web page with more information on the question.</source>
        <translation>Clique ici pour aller sur une page web qui en dit plus sur la question.</translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>Voir le &amp;score</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Affirmation</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>En savoir &amp;plus</translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>Voir l’&amp;image</translation>
    </message>
    <message>
        <source>T</source>
        <comment>key for True</comment>
        <extracomment>The letter key that also chooses True (T always does): the initial of your word for True.</extracomment>
        <translation>V</translation>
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
        <translation>pas de point là où il en faut un. Le fichier de questions doit être refait.</translation>
    </message>
    <message>
        <source>No answer %1. for choice question%2 in the file.</source>
        <translation>Pas de réponse %1. pour la question à choix%2 du fichier.</translation>
    </message>
    <message>
        <source>Choice question%1 has fewer than two answers.</source>
        <translation>La question à choix%1 a moins de deux réponses.</translation>
    </message>
    <message>
        <source>The right answers of choice question%1 name &quot;%2&quot;, which is no answer.</source>
        <translation>Les bonnes réponses de la question à choix%1 nomment «&#xa0;%2&#xa0;», qui n’est pas une réponse.</translation>
    </message>
    <message>
        <source>Mistake in question file. No right answer indicated for choice question%1</source>
        <translation>Erreur dans le fichier de questions. Aucune bonne réponse indiquée pour la question à choix%1</translation>
    </message>
    <message>
        <source>There are more than %1 choice questions in the file; only the first %1 are used.</source>
        <translation>Le fichier contient plus de %1 questions à choix&#xa0;; seules les %1 premières sont utilisées.</translation>
    </message>
    <message>
        <source>Question number%1 is outside 1 to %2; the question is left out.</source>
        <translation>Le numéro de question%1 n’est pas entre 1 et %2&#xa0;; la question est laissée de côté.</translation>
    </message>
    <message>
        <source>The question file ends inside question%1; the question is left out.</source>
        <translation>Le fichier de questions s’arrête au milieu de la question%1&#xa0;; la question est laissée de côté.</translation>
    </message>
</context>
<context>
    <name>quizfile::EssaySection</name>
    <message>
        <source>error in file</source>
        <translation>erreur dans le fichier</translation>
    </message>
</context>
<context>
    <name>quizfile::FillInBlankSection</name>
    <message>
        <source>error in file</source>
        <translation>erreur dans le fichier</translation>
    </message>
    <message>
        <source>no . where one expected. Question file must be redone</source>
        <translation>pas de point là où il en faut un. Le fichier de questions doit être refait</translation>
    </message>
    <message>
        <source>No answer for a question in the file.</source>
        <translation>Pas de réponse pour une question du fichier.</translation>
    </message>
    <message>
        <source>Error in question file.</source>
        <translation>Erreur dans le fichier de questions.</translation>
    </message>
</context>
<context>
    <name>quizfile::GiftReader</name>
    <message>
        <source>its answer block holds no answer</source>
        <translation>son bloc de réponses ne contient aucune réponse</translation>
    </message>
    <message>
        <source>its title is never closed</source>
        <translation>son titre n’est jamais fermé</translation>
    </message>
    <message>
        <source>its answer block is never closed</source>
        <translation>son bloc de réponses n’est jamais fermé</translation>
    </message>
    <message>
        <source>its answers are embedded in the text (a cloze question), which a quiz cannot keep</source>
        <translation>ses réponses sont intégrées au texte (une question cloze), ce qu’un quiz ne peut pas garder</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; before its first answer was dropped</source>
        <extracomment>%1 is the text that stood before the first &quot;~&quot; or &quot;=&quot; of the answer block.</extracomment>
        <translation>le texte «&#xa0;%1&#xa0;» avant sa première réponse a été abandonné</translation>
    </message>
    <message>
        <source>questions seem to run together here; a blank line ends each question</source>
        <translation>des questions semblent se suivre sans séparation ici&#xa0;; une ligne vide termine chaque question</translation>
    </message>
    <message>
        <source>it holds more than one answer block, which a quiz cannot keep</source>
        <translation>elle contient plus d’un bloc de réponses, ce qu’un quiz ne peut pas garder</translation>
    </message>
</context>
<context>
    <name>quizfile::GiftReport</name>
    <message>
        <source>Dropped: %1 title.</source>
        <translation>Abandonné&#xa0;: %1 titre.</translation>
    </message>
    <message>
        <source>Dropped: %1 titles.</source>
        <translation>Abandonnés&#xa0;: %1 titres.</translation>
    </message>
    <message>
        <source>Dropped: %1 feedback text.</source>
        <translation>Abandonné&#xa0;: %1 commentaire.</translation>
    </message>
    <message>
        <source>Dropped: %1 feedback texts.</source>
        <translation>Abandonnés&#xa0;: %1 commentaires.</translation>
    </message>
    <message>
        <source>Dropped: %1 answer weight.</source>
        <translation>Abandonné&#xa0;: %1 poids de réponse.</translation>
    </message>
    <message>
        <source>Dropped: %1 answer weights.</source>
        <translation>Abandonnés&#xa0;: %1 poids de réponse.</translation>
    </message>
    <message>
        <source>Dropped: %1 further accepted answer.</source>
        <translation>Abandonnée&#xa0;: %1 autre réponse acceptée.</translation>
    </message>
    <message>
        <source>Dropped: %1 further accepted answers.</source>
        <translation>Abandonnées&#xa0;: %1 autres réponses acceptées.</translation>
    </message>
    <message>
        <source>Dropped: %1 matching distractor.</source>
        <translation>Abandonné&#xa0;: %1 leurre d’appariement.</translation>
    </message>
    <message>
        <source>Dropped: %1 matching distractors.</source>
        <translation>Abandonnés&#xa0;: %1 leurres d’appariement.</translation>
    </message>
    <message>
        <source>Dropped: %1 matching question text.</source>
        <translation>Abandonné&#xa0;: %1 texte de question d’appariement.</translation>
    </message>
    <message>
        <source>Dropped: %1 matching question texts.</source>
        <translation>Abandonnés&#xa0;: %1 textes de question d’appariement.</translation>
    </message>
    <message>
        <source>Dropped: %1 category line.</source>
        <translation>Abandonnée&#xa0;: %1 ligne de catégorie.</translation>
    </message>
    <message>
        <source>Dropped: %1 category lines.</source>
        <translation>Abandonnées&#xa0;: %1 lignes de catégorie.</translation>
    </message>
    <message>
        <source>Dropped: %1 more-information page.</source>
        <translation>Abandonnée&#xa0;: %1 page «&#xa0;En savoir plus&#xa0;».</translation>
    </message>
    <message>
        <source>Dropped: %1 more-information pages.</source>
        <translation>Abandonnées&#xa0;: %1 pages «&#xa0;En savoir plus&#xa0;».</translation>
    </message>
    <message>
        <source>Dropped: %1 media file.</source>
        <translation>Abandonné&#xa0;: %1 fichier de média.</translation>
    </message>
    <message>
        <source>Dropped: %1 media files.</source>
        <translation>Abandonnés&#xa0;: %1 fichiers de média.</translation>
    </message>
    <message>
        <source>its text holds a section marker or &quot;|end|&quot;, which would break the quiz</source>
        <translation>son texte contient un marqueur de section ou «&#xa0;|end|&#xa0;», ce qui casserait le quiz</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; left out: %3.</source>
        <translation>Ligne %1&#xa0;: question «&#xa0;%2&#xa0;» laissée de côté&#xa0;: %3.</translation>
    </message>
    <message>
        <source>the quiz already holds %1 %2 questions, the most it can hold</source>
        <extracomment>%1 is the count, %2 the kind of question, e.g. &quot;true/false&quot;.</extracomment>
        <translation>le quiz contient déjà %1 questions %2, le maximum possible</translation>
    </message>
    <message>
        <source>true/false</source>
        <translation>vrai/faux</translation>
    </message>
    <message>
        <source>essay</source>
        <translation>de rédaction</translation>
    </message>
    <message>
        <source>a numerical question has no form in a Brightquill quiz</source>
        <translation>une question numérique n’a pas de forme dans un quiz Brightquill</translation>
    </message>
    <message>
        <source>a description without an answer block has no form in a Brightquill quiz</source>
        <translation>une description sans bloc de réponses n’a pas de forme dans un quiz Brightquill</translation>
    </message>
    <message>
        <source>a multiple-choice question here has exactly three answers, this one has %1</source>
        <translation>une question à choix multiple a ici exactement trois réponses, celle-ci en a %1</translation>
    </message>
    <message>
        <source>a multiple-choice question here has exactly one right answer, this one has %1</source>
        <translation>une question à choix multiple a ici exactement une bonne réponse, celle-ci en a %1</translation>
    </message>
    <message>
        <source>multiple choice</source>
        <translation>à choix multiple</translation>
    </message>
    <message>
        <source>none of its answers is fully right</source>
        <translation>aucune de ses réponses n’est entièrement juste</translation>
    </message>
    <message>
        <source>its accepted answer holds a square bracket, which a quiz cannot keep in an answer</source>
        <translation>sa réponse acceptée contient un crochet, qu’un quiz ne peut pas garder dans une réponse</translation>
    </message>
    <message>
        <source>fill in the blank</source>
        <translation>de texte à trous</translation>
    </message>
    <message>
        <source>the quiz already holds its one matching section</source>
        <translation>le quiz contient déjà sa section d’association, qui est unique</translation>
    </message>
    <message>
        <source>it has no pair with a question side</source>
        <translation>elle n’a aucune paire avec un côté question</translation>
    </message>
    <message>
        <source>a matching section holds at most %1 pairs, this question has %2</source>
        <translation>une section d’association contient au plus %1 paires, cette question en a %2</translation>
    </message>
    <message>
        <source>%1 question %2%3 left out: %4.</source>
        <extracomment>%1 is the kind of question, e.g. &quot;Multiple choice&quot;, %2 its number, %3 its first words with a blank before them (or nothing), %4 the reason.</extracomment>
        <translation>Question %1 %2%3 laissée de côté&#xa0;: %4.</translation>
    </message>
    <message>
        <source>The %1 section could not be read: %2</source>
        <translation>La section %1 n’a pas pu être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is broken.</source>
        <translation>elle est illisible.</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation>à choix multiple</translation>
    </message>
    <message>
        <source>it has no text</source>
        <translation>elle n’a pas de texte</translation>
    </message>
    <message>
        <source>it has no right answer</source>
        <translation>elle n’a pas de bonne réponse</translation>
    </message>
    <message>
        <source>True/false</source>
        <translation>vrai/faux</translation>
    </message>
    <message>
        <source>it has no answer</source>
        <translation>elle n’a pas de réponse</translation>
    </message>
    <message>
        <source>Fill in the blank</source>
        <translation>de texte à trous</translation>
    </message>
    <message>
        <source>it has no accepted answer</source>
        <translation>elle n’a pas de réponse acceptée</translation>
    </message>
    <message>
        <source>Essay</source>
        <translation>de rédaction</translation>
    </message>
    <message>
        <source>matching</source>
        <translation>d’association</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>d’association</translation>
    </message>
    <message>
        <source>its term is empty</source>
        <translation>son terme est vide</translation>
    </message>
    <message>
        <source>its definition is empty</source>
        <translation>sa définition est vide</translation>
    </message>
    <message>
        <source>The quiz %1 holds no question.</source>
        <translation>Le quiz %1 ne contient aucune question.</translation>
    </message>
    <message>
        <source>a multiple-response question (several weighted right answers) has no form in a Brightquill quiz</source>
        <translation>une question à réponses multiples (plusieurs bonnes réponses pondérées) n’a pas de forme dans un quiz Brightquill</translation>
    </message>
    <message>
        <source>%1 essay</source>
        <translation>%1 rédaction</translation>
    </message>
    <message>
        <source>%1 fill in the blank</source>
        <translation>%1 texte à trous</translation>
    </message>
    <message>
        <source>Carried over: %1.</source>
        <extracomment>%1 lists each kind&apos;s count, e.g. &quot;5 multiple choice, 2 true/false&quot;.</extracomment>
        <translation>Repris&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 matching</source>
        <translation>%1 association</translation>
    </message>
    <message>
        <source>%1 multiple choice</source>
        <translation>%1 à choix multiple</translation>
    </message>
    <message>
        <source>%1 true/false</source>
        <translation>%1 vrai/faux</translation>
    </message>
    <message>
        <source>a choice question here has two to ten answers, this one has %1</source>
        <translation>une question à choix a ici de deux à dix réponses, celle-ci en a %1</translation>
    </message>
    <message>
        <source>a choice question here has a right answer, this one has none</source>
        <translation>une question à choix a ici une bonne réponse, celle-ci n’en a aucune</translation>
    </message>
    <message>
        <source>choice</source>
        <translation>à choix</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Question à choix</translation>
    </message>
    <message>
        <source>%1 choice</source>
        <translation>%1 à choix</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot;: %3.</source>
        <extracomment>%1 is the line, %2 the question&apos;s title or first words, %3 what was passed over.</extracomment>
        <translation>Ligne %1&#xa0;: «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Dropped: %1 image of HTML text.</source>
        <translation>Abandonné&#xa0;: %1 image de texte HTML.</translation>
    </message>
    <message>
        <source>Dropped: %1 images of HTML text.</source>
        <translation>Abandonnées&#xa0;: %1 images de texte HTML.</translation>
    </message>
    <message>
        <source>Dropped: %1 link of HTML text.</source>
        <translation>Abandonné&#xa0;: %1 lien de texte HTML.</translation>
    </message>
    <message>
        <source>Dropped: %1 links of HTML text.</source>
        <translation>Abandonnés&#xa0;: %1 liens de texte HTML.</translation>
    </message>
    <message>
        <source>The settings section (time limit, shuffling, pass mark) is left out: GIFT has no place for it.</source>
        <translation>La section de paramètres (limite de temps, mélange, seuil de réussite) est omise&#xa0;: GIFT n’a pas de place pour elle.</translation>
    </message>
</context>
<context>
    <name>quizfile::LineReader</name>
    <message>
        <source>No file name was given</source>
        <translation>Aucun nom de fichier n’a été donné</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Le dossier n’existe pas</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>Ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>C’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Le fichier n’a pas pu être lu</translation>
    </message>
    <message>
        <source>The quiz file is %1.%2 MB, larger than the %3 MB a quiz may have</source>
        <translation>Le fichier du quiz fait %1,%2 Mo, plus que les %3 Mo permis pour un quiz</translation>
    </message>
    <message>
        <source>There is not enough memory to read the quiz</source>
        <translation>Il n’y a pas assez de mémoire pour lire le quiz</translation>
    </message>
    <message>
        <source>Cannot open the quiz file %1: %2.</source>
        <translation>Impossible d’ouvrir le fichier de quiz %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>quizfile::MatchingSection</name>
    <message>
        <source>Error in file. Read in too many terms.</source>
        <translation>Erreur dans le fichier. Trop de termes lus.</translation>
    </message>
    <message>
        <source>There are no terms in the matching section of this quiz.</source>
        <translation>La section d’association de ce quiz ne contient aucun terme.</translation>
    </message>
</context>
<context>
    <name>quizfile::MessageSink</name>
    <message>
        <source>... and %1 more messages for this quiz section.</source>
        <translation>... et %1 autres messages pour cette section du quiz.</translation>
    </message>
</context>
<context>
    <name>quizfile::MultipleChoiceSection</name>
    <message>
        <source>no . where one expected. Question file must be redone.</source>
        <translation>pas de point là où il en faut un. Le fichier de questions doit être refait.</translation>
    </message>
    <message>
        <source>Mistake in question file. No right answer indicated for question %1</source>
        <translation>Erreur dans le fichier de questions. Aucune bonne réponse indiquée pour la question %1</translation>
    </message>
    <message>
        <source>No answer %1. for a question in the file.</source>
        <translation>Pas de réponse %1. pour une question du fichier.</translation>
    </message>
    <message>
        <source>Question number%1 is outside 1 to %2; the question is left out.</source>
        <translation>Le numéro de question%1 n’est pas entre 1 et %2&#xa0;; la question est laissée de côté.</translation>
    </message>
    <message>
        <source>The question file ends inside question%1; the question is left out.</source>
        <translation>Le fichier de questions s’arrête au milieu de la question%1&#xa0;; la question est laissée de côté.</translation>
    </message>
    <message>
        <source>There are more than %1 multiple-choice questions in the file; only the first %1 are used.</source>
        <translation>Le fichier contient plus de %1 questions à choix multiple&#xa0;; seules les %1 premières sont utilisées.</translation>
    </message>
</context>
<context>
    <name>quizfile::QuizResults</name>
    <message>
        <source>Multiple choice</source>
        <translation>Choix multiple</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Association</translation>
    </message>
    <message>
        <source>Essay</source>
        <translation>Rédaction</translation>
    </message>
    <message>
        <source>True or false</source>
        <translation>Vrai ou faux</translation>
    </message>
    <message>
        <source>Fill in the blank</source>
        <translation>Texte à trous</translation>
    </message>
    <message>
        <source>it is not a Brightquill results file</source>
        <translation>ce n’est pas un fichier de résultats Brightquill</translation>
    </message>
    <message>
        <source>it was written in a results format this program does not know</source>
        <translation>il est écrit dans un format de résultats que ce programme ne connaît pas</translation>
    </message>
    <message>
        <source>its quiz or its answers are missing</source>
        <translation>son quiz ou ses réponses manquent</translation>
    </message>
    <message>
        <source>one of its answers is damaged</source>
        <translation>une de ses réponses est abîmée</translation>
    </message>
    <message>
        <source>%1 was skipped: %2.</source>
        <translation>%1 a été ignoré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Choice questions</source>
        <translation>Questions à choix</translation>
    </message>
</context>
<context>
    <name>quizfile::QuizSettings</name>
    <message>
        <source>A bar stands inside the settings section, which is taken as ended here: end it with a line &quot;|end|&quot;.</source>
        <translation>Une barre figure dans la section de paramètres, considérée comme terminée ici&#xa0;: terminez-la par une ligne «&#xa0;|end|&#xa0;».</translation>
    </message>
    <message>
        <source>The file ends inside the settings section: end it with &quot;|end|&quot;.</source>
        <translation>Le fichier se termine dans la section de paramètres&#xa0;: terminez-la par «&#xa0;|end|&#xa0;».</translation>
    </message>
    <message>
        <source>This line is no setting: write a key, a colon and a value, as in &quot;time limit: 20&quot;.</source>
        <translation>Cette ligne n’est pas un paramètre&#xa0;: écrivez une clé, deux-points et une valeur, par exemple «&#xa0;time limit: 20&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;: the settings are time limit, shuffle questions, shuffle choices and pass mark.</source>
        <translation>Paramètre inconnu «&#xa0;%1&#xa0;»&#xa0;: les paramètres sont time limit, shuffle questions, shuffle choices et pass mark.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is given again; the one at line %2 counts.</source>
        <translation>Le paramètre «&#xa0;%1&#xa0;» est donné une seconde fois&#xa0;; celui de la ligne %2 compte.</translation>
    </message>
    <message>
        <source>The time limit is a whole number of minutes from 1 to 600, not &quot;%1&quot;.</source>
        <translation>La limite de temps est un nombre entier de minutes de 1 à 600, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The pass mark is a whole percentage from 0 to 100, not &quot;%1&quot;.</source>
        <translation>Le seuil de réussite est un pourcentage entier de 0 à 100, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; takes yes or no, not &quot;%2&quot;.</source>
        <translation>Le paramètre «&#xa0;%1&#xa0;» prend yes ou no, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>This is a second settings section: only the one at line %1 counts, and this one is never read.</source>
        <translation>Ceci est une deuxième section de paramètres&#xa0;: seule celle de la ligne %1 compte, celle-ci n’est jamais lue.</translation>
    </message>
</context>
<context>
    <name>quizfile::TrueFalseSection</name>
    <message>
        <source>no . where one expected</source>
        <translation>pas de point là où il en faut un</translation>
    </message>
    <message>
        <source>Mistake in question file. No right answer indicated for this question.</source>
        <translation>Erreur dans le fichier de questions. Aucune bonne réponse indiquée pour cette question.</translation>
    </message>
</context>
<context>
    <name>quizmake::CommandLine</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot check %1: %2</source>
        <translation>impossible de vérifier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 holds no GIFT question</source>
        <translation>%1 ne contient aucune question GIFT</translation>
    </message>
    <message>
        <source>--check needs exactly one quiz file</source>
        <translation>--check demande exactement un fichier de quiz</translation>
    </message>
    <message>
        <source>Brightquill Creator: write homework quizzes.</source>
        <translation>Créateur Brightquill&#xa0;: écrire des quiz à donner en devoir.</translation>
    </message>
    <message>
        <source>Run the Test command&apos;s checks on &lt;file&gt; and print what they report, then exit.</source>
        <extracomment>Keep the option names (--check) and the value names in angle brackets: the command line shows them so.</extracomment>
        <translation>Faire les vérifications de la commande Tester sur &lt;file&gt;, écrire ce qu’elles signalent, puis terminer.</translation>
    </message>
    <message>
        <source>With --check: print the report as one JSON object.</source>
        <translation>Avec --check&#xa0;: écrire le rapport sous la forme d’un seul objet JSON.</translation>
    </message>
    <message>
        <source>Convert the GIFT questions of &lt;gift&gt; into a quiz; the report goes to standard error.</source>
        <translation>Transformer les questions GIFT de &lt;gift&gt; en quiz&#xa0;; le rapport va sur la sortie d’erreur.</translation>
    </message>
    <message>
        <source>Convert the quiz &lt;quiz&gt; into GIFT questions; the report goes to standard error.</source>
        <translation>Transformer le quiz &lt;quiz&gt; en questions GIFT&#xa0;; le rapport va sur la sortie d’erreur.</translation>
    </message>
    <message>
        <source>The quiz to load (.thq).</source>
        <translation>Le quiz à charger (.thq).</translation>
    </message>
    <message>
        <source>Write the quiz &lt;quiz&gt; as one web page that plays it in any browser; the report goes to standard error.</source>
        <translation>Écrit le quiz &lt;quiz&gt; sous forme d’une page web qui le fait jouer dans n’importe quel navigateur&#xa0;; le rapport va sur la sortie d’erreur standard.</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --export-web: the page&apos;s file (the quiz&apos;s name with .html by default).</source>
        <translation type="vanished">Avec --import-gift ou --export-gift&#xa0;: écrit dans &lt;out&gt; au lieu de la sortie standard. Avec --export-web&#xa0;: le fichier de la page (par défaut le nom du quiz avec .html).</translation>
    </message>
    <message>
        <source>With --export-web: the page speaks &lt;lang&gt; (en, de, fr or es) only, instead of the browser&apos;s language.</source>
        <translation type="vanished">Avec --export-web&#xa0;: la page parle seulement &lt;lang&gt; (en, de, fr ou es) au lieu de la langue du navigateur.</translation>
    </message>
    <message>
        <source>--language must be one of: %1</source>
        <translation>--language doit être l’une de ces valeurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>nothing carried over from %1</source>
        <translation>rien n’a été repris de %1</translation>
    </message>
    <message>
        <source>Write the quiz &lt;quiz&gt; as a SCORM package for learning platforms (Moodle and the rest); the report goes to standard error.</source>
        <translation>Écrit le quiz &lt;quiz&gt; comme paquet SCORM pour les plateformes d’apprentissage (Moodle et les autres)&#xa0;; le rapport va sur la sortie d’erreur standard.</translation>
    </message>
    <message>
        <source>With --export-scorm: the SCORM version, 1.2 (the default, which every platform imports) or 2004 (4th Edition).</source>
        <translation>Avec --export-scorm&#xa0;: la version de SCORM, 1.2 (par défaut, que toute plateforme importe) ou 2004 (4th Edition).</translation>
    </message>
    <message>
        <source>With --export-scorm: the title the platform shows (the quiz&apos;s file name by default).</source>
        <translation>Avec --export-scorm&#xa0;: le titre que la plateforme affiche (par défaut le nom de fichier du quiz).</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --export-web: the page&apos;s file (the quiz&apos;s name with .html by default). With --export-scorm: the package&apos;s file (the quiz&apos;s name with .zip by default).</source>
        <translation type="vanished">Avec --import-gift ou --export-gift&#xa0;: écrit dans &lt;out&gt; au lieu de la sortie standard. Avec --export-web&#xa0;: le fichier de la page (par défaut le nom du quiz avec .html). Avec --export-scorm&#xa0;: le fichier du paquet (par défaut le nom du quiz avec .zip).</translation>
    </message>
    <message>
        <source>With --export-web or --export-scorm: the page speaks &lt;lang&gt; (en, de, fr or es) only, instead of the browser&apos;s language.</source>
        <translation>Avec --export-web ou --export-scorm&#xa0;: la page parle seulement &lt;lang&gt; (en, de, fr ou es) au lieu de la langue du navigateur.</translation>
    </message>
    <message>
        <source>--scorm must be 1.2 or 2004</source>
        <translation>--scorm doit valoir 1.2 ou 2004</translation>
    </message>
    <message>
        <source>Print the class results of the results files and folders given as &lt;file&gt; arguments; the report goes to standard error.</source>
        <translation>Afficher les résultats de la classe des fichiers et dossiers de résultats donnés comme arguments &lt;file&gt;&#xa0;; le rapport va sur la sortie d’erreur standard.</translation>
    </message>
    <message>
        <source>With --results: also write the class table to &lt;out&gt; as CSV.</source>
        <translation>Avec --results&#xa0;: écrire aussi le tableau de la classe dans &lt;out&gt; en CSV.</translation>
    </message>
    <message>
        <source>no results file was read</source>
        <translation>aucun fichier de résultats n’a été lu</translation>
    </message>
    <message>
        <source>%1 holds the results of the quiz most files are of; those of other versions are left out</source>
        <translation>%1 contient les résultats du quiz dont sont la plupart des fichiers&#xa0;; ceux des autres versions n’y figurent pas</translation>
    </message>
    <message>
        <source>--results needs results files or folders</source>
        <translation>--results demande des fichiers ou dossiers de résultats</translation>
    </message>
    <message>
        <source>Write the answer key of the quiz &lt;quiz&gt; as a PDF file, given with -o, on the locale&apos;s paper.</source>
        <translation>Écrit le corrigé du quiz &lt;quiz&gt; dans un fichier PDF, donné par -o, au format de papier de la langue du système.</translation>
    </message>
    <message>
        <source>Write a worksheet of the quiz &lt;quiz&gt; as a PDF file, given with -o, on the locale&apos;s paper.</source>
        <translation>Écrit une fiche d’exercices du quiz &lt;quiz&gt; dans un fichier PDF, donné par -o, au format de papier de la langue du système.</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --print-answer-key or --print-worksheet: the PDF file to write.</source>
        <translation type="vanished">Avec --import-gift ou --export-gift&#xa0;: écrit dans &lt;out&gt; au lieu de la sortie standard. Avec --print-answer-key ou --print-worksheet&#xa0;: le fichier PDF à écrire.</translation>
    </message>
    <message>
        <source>%1 needs -o &lt;out&gt;, the PDF file to write</source>
        <translation>%1 a besoin de -o &lt;out&gt;, le fichier PDF à écrire</translation>
    </message>
    <message>
        <source>%1 holds no question to print</source>
        <translation>%1 ne contient aucune question à imprimer</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --print-answer-key or --print-worksheet: the PDF file to write. With --export-web: the page&apos;s file (the quiz&apos;s name with .html by default).</source>
        <translation type="vanished">Avec --import-gift ou --export-gift&#xa0;: écrit dans &lt;out&gt; au lieu de la sortie standard. Avec --print-answer-key ou --print-worksheet&#xa0;: le fichier PDF à écrire. Avec --export-web&#xa0;: le fichier de la page (par défaut le nom du quiz avec .html).</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --print-answer-key or --print-worksheet: the PDF file to write. With --export-web: the page&apos;s file (the quiz&apos;s name with .html by default). With --export-scorm: the package&apos;s file (the quiz&apos;s name with .zip by default).</source>
        <translation>Avec --import-gift ou --export-gift&#xa0;: écrit dans &lt;out&gt; au lieu de la sortie standard. Avec --print-answer-key ou --print-worksheet&#xa0;: le fichier PDF à écrire. Avec --export-web&#xa0;: le fichier de la page (par défaut le nom du quiz avec .html). Avec --export-scorm&#xa0;: le fichier du paquet (par défaut le nom du quiz avec .zip).</translation>
    </message>
    <message>
        <source>With --export-scorm: extra time for every student the package is given to, a percentage (25) or unlimited; the platform hands it to the page at launch.</source>
        <translation>Avec --export-scorm&#xa0;: du temps supplémentaire pour tous ceux à qui le paquet est donné, un pourcentage (25) ou unlimited&#xa0;; la plateforme le transmet à la page au lancement.</translation>
    </message>
    <message>
        <source>--extra-time takes a percentage from 0 to %1 or &quot;unlimited&quot;, not &quot;%2&quot;</source>
        <translation>--extra-time prend un pourcentage de 0 à %1 ou «&#xa0;unlimited&#xa0;», pas «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>quizplay::CommandLine</name>
    <message>
        <source>Brightquill: answer the questions of a homework quiz.</source>
        <translation>Brightquill&#xa0;: répondre aux questions d’un quiz donné en devoir.</translation>
    </message>
    <message>
        <source>Print what the player reads from &lt;file&gt; as JSON, and exit.</source>
        <extracomment>Keep &lt;file&gt;: it names the option&apos;s value, &quot;file&quot;, shown beside it.</extracomment>
        <translation>Écrire en JSON ce que le lecteur lit dans &lt;file&gt;, puis terminer.</translation>
    </message>
    <message>
        <source>The quiz to open (.thq).</source>
        <translation>Le quiz à ouvrir (.thq).</translation>
    </message>
    <message>
        <source>Give &lt;percent&gt; more time on a quiz with a time limit, or &quot;unlimited&quot;; this comes before extra-time in ~/.config/Brightquill/quizplay.conf, which comes before /etc/xdg/Brightquill/quizplay.conf.</source>
        <extracomment>Keep &lt;percent&gt; and &quot;unlimited&quot;: they are what the option takes.</extracomment>
        <translation>Donner &lt;percent&gt; de temps en plus pour un quiz à limite de temps, ou &quot;unlimited&quot; (illimité)&#xa0;; prime sur extra-time dans ~/.config/Brightquill/quizplay.conf, qui prime sur /etc/xdg/Brightquill/quizplay.conf.</translation>
    </message>
</context>
</TS>
