<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>creator::AboutBox</name>
    <message>
        <source>About Brightquill</source>
        <translation>Acerca de Brightquill</translation>
    </message>
    <message>
        <source>Brightquill - Creator</source>
        <translation>Brightquill - Creator</translation>
    </message>
    <message>
        <source>Version: %1.%2</source>
        <translation>Versión: %1.%2</translation>
    </message>
    <message>
        <source>Homework quizzes for the Brightquill player.</source>
        <translation>Cuestionarios de tareas para el reproductor de Brightquill.</translation>
    </message>
    <message>
        <source>Insert a skeleton, fill it in, then choose Test.</source>
        <translation>Inserta un esqueleto, rellénalo y luego elige Comprobar.</translation>
    </message>
    <message>
        <source>Help &gt; Contents explains every command.</source>
        <translation>Ayuda &gt; Contenido explica cada comando.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>creator::ChoiceSection</name>
    <message>
        <source>No answer %1. for choice question %2</source>
        <translation>Falta la respuesta %1. en la pregunta de elección %2</translation>
    </message>
    <message>
        <source>Choice question %1 has fewer than two answers</source>
        <translation>La pregunta de elección %1 tiene menos de dos respuestas</translation>
    </message>
    <message>
        <source>The right answers of choice question %1 name &quot;%2&quot;, which is no answer</source>
        <translation>Las respuestas correctas de la pregunta de elección %1 nombran «%2», que no es ninguna respuesta</translation>
    </message>
    <message>
        <source>No right answer indicated for choice question %1</source>
        <translation>No se indica ninguna respuesta correcta en la pregunta de elección %1</translation>
    </message>
    <message>
        <source>error in choice questions</source>
        <translation>error en las preguntas de elección</translation>
    </message>
    <message>
        <source>No |end| statement after the choice questions.</source>
        <translation>No hay ninguna línea |end| después de las preguntas de elección.</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the choice questions.</source>
        <translation>Parece que falta una línea |end| después de las preguntas de elección.</translation>
    </message>
    <message>
        <source>no . where one expected. Choice question %1 Cannot finish testing file.</source>
        <translation>falta un punto donde se esperaba. Pregunta de elección %1 No se puede terminar de comprobar el archivo.</translation>
    </message>
    <message>
        <source>The player shows only the first %1 choice questions: this one and those after it are never shown.</source>
        <translation>El reproductor solo muestra las primeras %1 preguntas de elección: esta y las siguientes nunca se muestran.</translation>
    </message>
    <message>
        <source>This quiz already contains a choice section.</source>
        <translation>Este cuestionario ya contiene una sección de preguntas de elección.</translation>
    </message>
    <message>
        <source>Choice question items</source>
        <translation>Preguntas de elección</translation>
    </message>
    <message>
        <source>There were %1 choice questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation>Preguntas de elección en el archivo:%1</translation>
    </message>
</context>
<context>
    <name>creator::ClassResults</name>
    <message>
        <source>passed</source>
        <translation>aprobado</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>no aprobado</translation>
    </message>
    <message>
        <source>Another version of the quiz: %1 (SHA-256 %2…)</source>
        <translation>Otra versión del cuestionario: %1 (SHA-256 %2…)</translation>
    </message>
    <message>
        <source>%1 was skipped: %2.</source>
        <translation>Se omitió %1: %2.</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecta</translation>
    </message>
    <message>
        <source>unanswered</source>
        <translation>sin responder</translation>
    </message>
    <message>
        <source>written</source>
        <translation>escrita</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>Share right</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right, %4 % %5</source>
        <translation>%1: %2 de %3 correctas, %4 % %5</translation>
    </message>
    <message>
        <source>Share of right answers:</source>
        <translation>Porcentaje de respuestas correctas:</translation>
    </message>
</context>
<context>
    <name>creator::ClassResultsWindow</name>
    <message>
        <source>passed</source>
        <translation>aprobado</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>no aprobado</translation>
    </message>
    <message>
        <source>Class results - %1</source>
        <translation>Resultados de la clase - %1</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>&amp;Essays</source>
        <translation>&amp;Redacciones</translation>
    </message>
    <message>
        <source>Export as &amp;CSV…</source>
        <translation>Exportar como &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Print class results…</source>
        <translation>&amp;Imprimir resultados de la clase…</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Another version of the quiz (SHA-256 %1…): %2</source>
        <translation>Otra versión del cuestionario (SHA-256 %1…): %2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Share right</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
    <message>
        <source>Share of right answers (%)</source>
        <translation>Porcentaje de respuestas correctas (%)</translation>
    </message>
    <message>
        <source>Share of right answers per question</source>
        <translation>Porcentaje de respuestas correctas por pregunta</translation>
    </message>
    <message>
        <source>No student wrote an essay.</source>
        <translation>Ningún alumno escribió una respuesta abierta.</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <extracomment>Keep &quot;|*.csv&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <source>CSV files|*.csv</source>
        <translation>Archivos CSV|*.csv</translation>
    </message>
    <message>
        <source>The CSV file could not be written: %1</source>
        <translation>No se pudo escribir el archivo CSV: %1</translation>
    </message>
    <message>
        <source>The CSV file holds the results of this quiz; those of other versions are left out.</source>
        <translation>El archivo CSV contiene los resultados de este cuestionario; los de otras versiones quedan fuera.</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <source>No results file was read.</source>
        <translation>No se leyó ningún archivo de resultados.</translation>
    </message>
</context>
<context>
    <name>creator::CreatorWindow</name>
    <message>
        <source>THQ Files |*.thq</source>
        <extracomment>Keep &quot;|*.thq&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Archivos THQ |*.thq</translation>
    </message>
    <message>
        <source>GIFT files|*.gift *.txt</source>
        <extracomment>Keep &quot;|*.gift *.txt&quot;: the part after &quot;|&quot; is the file patterns.</extracomment>
        <translation>Archivos GIFT|*.gift *.txt</translation>
    </message>
    <message>
        <source>The quiz has changes that are not saved. Save them first?</source>
        <translation>El cuestionario tiene cambios sin guardar. ¿Guardarlos primero?</translation>
    </message>
    <message>
        <source>I must save file first. OK to save?</source>
        <translation>Primero hay que guardar el archivo. ¿Lo guardo?</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>S&amp;ave as ...</source>
        <comment>quizmake File menu</comment>
        <translation>Guardar &amp;como ...</translation>
    </message>
    <message>
        <source>&amp;Import GIFT…</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Importar GIFT…</translation>
    </message>
    <message>
        <source>Ex&amp;port as GIFT…</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Exportar como GIFT…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>quizmake File menu</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Cortar</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>quizmake Edit menu</comment>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <comment>quizmake Edit menu</comment>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>quizmake Edit menu</comment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>quizmake Edit menu</comment>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>quizmake Edit menu</comment>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Line numbers</source>
        <comment>quizmake View menu</comment>
        <translation>&amp;Números de línea</translation>
    </message>
    <message>
        <source>&amp;Fixed-width font</source>
        <comment>quizmake View menu</comment>
        <translation>&amp;Fuente de ancho fijo</translation>
    </message>
    <message>
        <source>&amp;Test results</source>
        <comment>quizmake View menu</comment>
        <translation>&amp;Resultados de la comprobación</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>quizmake menu bar</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>quizmake Help menu</comment>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>quizmake Help menu</comment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Open quiz</source>
        <translation>Abrir cuestionario</translation>
    </message>
    <message>
        <source>Save quiz as</source>
        <translation>Guardar cuestionario como</translation>
    </message>
    <message>
        <source>You did not select a file.</source>
        <translation>No has seleccionado ningún archivo.</translation>
    </message>
    <message>
        <source>File already exists. Replace?</source>
        <translation>El archivo ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Import GIFT</source>
        <translation>Importar GIFT</translation>
    </message>
    <message>
        <source>Cannot open the GIFT file %1: %2.</source>
        <translation>No se puede abrir el archivo GIFT %1: %2.</translation>
    </message>
    <message>
        <source>%1 holds no GIFT question.</source>
        <translation>%1 no contiene ninguna pregunta GIFT.</translation>
    </message>
    <message>
        <source>This quiz holds no question to export as GIFT.</source>
        <translation>Este cuestionario no contiene ninguna pregunta que exportar como GIFT.</translation>
    </message>
    <message>
        <source>Export as GIFT</source>
        <translation>Exportar como GIFT</translation>
    </message>
    <message>
        <source>Cannot save the GIFT file %1: %2. The file was not saved.</source>
        <translation>No se puede guardar el archivo GIFT %1: %2. El archivo no se ha guardado.</translation>
    </message>
    <message>
        <source>%1

The text has not changed since %2 was last opened or saved.</source>
        <translation>%1

El texto no ha cambiado desde la última vez que se abrió o guardó %2.</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>I cannot test file until it is saved.</source>
        <translation>No se puede comprobar el archivo hasta que esté guardado.</translation>
    </message>
    <message>
        <source>The checks found problems in this quiz; the Test results list shows them. Play it anyway?</source>
        <translation>La revisión ha encontrado problemas en este cuestionario; la lista de resultados de la comprobación los muestra. ¿Probarlo de todos modos?</translation>
    </message>
    <message>
        <source>The player, quizplay, was found neither beside this program nor on the PATH.</source>
        <translation>No se ha encontrado el reproductor, quizplay, ni junto a este programa ni en el PATH.</translation>
    </message>
    <message>
        <source>Cannot start %1: error %2</source>
        <translation>No se puede iniciar %1: error %2</translation>
    </message>
    <message>
        <source>Quit? Did you save your file? Click no for another chance.</source>
        <translation>¿Salir? ¿Guardaste tu archivo? Haz clic en No para tener otra oportunidad.</translation>
    </message>
    <message>
        <source>&amp;Multiple Choice questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>Preguntas de &amp;opción múltiple</translation>
    </message>
    <message>
        <source>M&amp;atching questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>Preguntas de &amp;relacionar</translation>
    </message>
    <message>
        <source>&amp;Essay questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>Preguntas &amp;abiertas</translation>
    </message>
    <message>
        <source>&amp;True False questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>Preguntas de &amp;verdadero o falso</translation>
    </message>
    <message>
        <source>Fill-in-the-Blank questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>Preguntas de completar espacios</translation>
    </message>
    <message>
        <source>Web pages|*.html</source>
        <translation>Páginas web|*.html</translation>
    </message>
    <message>
        <source>Export as &amp;web page…</source>
        <comment>quizmake File menu</comment>
        <translation>Exportar como página &amp;web…</translation>
    </message>
    <message>
        <source>Export as web page</source>
        <translation>Exportar como página web</translation>
    </message>
    <message>
        <source>The web page %1 was written. It plays the quiz in any browser.</source>
        <translation>Se ha escrito la página web %1. Reproduce el cuestionario en cualquier navegador.</translation>
    </message>
    <message>
        <source>The web page %1 was written without:</source>
        <translation>Se ha escrito la página web %1 sin:</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <comment>quizmake File menu</comment>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened. Overwrite it?</source>
        <translation>Otro programa ha cambiado el archivo desde que se abrió. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Reload it?</source>
        <translation>Otro programa ha cambiado el archivo %1. ¿Volver a cargarlo?</translation>
    </message>
    <message>
        <source>SCORM packages|*.zip</source>
        <translation>Paquetes SCORM|*.zip</translation>
    </message>
    <message>
        <source>Export as &amp;LMS package (SCORM)…</source>
        <comment>quizmake File menu</comment>
        <translation>Exportar como paquete &amp;LMS (SCORM)…</translation>
    </message>
    <message>
        <source>Which SCORM version should the package follow?

Yes: SCORM 1.2, which every learning platform imports.
No: SCORM 2004 4th Edition.</source>
        <translation>¿Qué versión de SCORM debe seguir el paquete?

Sí: SCORM 1.2, que toda plataforma de aprendizaje importa.
No: SCORM 2004 4th Edition.</translation>
    </message>
    <message>
        <source>Export as LMS package</source>
        <translation>Exportar como paquete LMS</translation>
    </message>
    <message>
        <source>The LMS package %1 was written. Upload it to your learning platform as a SCORM package.</source>
        <translation>Se escribió el paquete LMS %1. Súbalo a su plataforma de aprendizaje como paquete SCORM.</translation>
    </message>
    <message>
        <source>The LMS package %1 was written without:</source>
        <translation>Se escribió el paquete LMS %1 sin:</translation>
    </message>
    <message>
        <source>&amp;Choice questions</source>
        <comment>quizmake Insert menu</comment>
        <translation>Preguntas de &amp;elección</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <comment>quizmake menu bar</comment>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>Open class &amp;results…</source>
        <comment>quizmake Results menu</comment>
        <translation>Abrir &amp;resultados de la clase…</translation>
    </message>
    <message>
        <source>Open results &amp;folder…</source>
        <comment>quizmake Results menu</comment>
        <translation>Abrir &amp;carpeta de resultados…</translation>
    </message>
    <message>
        <source>Open class results</source>
        <extracomment>Keep &quot;|*.bqresults.json&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Abrir resultados de la clase</translation>
    </message>
    <message>
        <source>Brightquill results|*.bqresults.json</source>
        <translation>Resultados de Brightquill|*.bqresults.json</translation>
    </message>
    <message>
        <source>Open results folder</source>
        <translation>Abrir carpeta de resultados</translation>
    </message>
    <message>
        <source>Print answer &amp;key…</source>
        <comment>quizmake File menu</comment>
        <translation>Imprimir &amp;plantilla de respuestas…</translation>
    </message>
    <message>
        <source>Print works&amp;heet…</source>
        <comment>quizmake File menu</comment>
        <translation>Imprimir &amp;hoja de trabajo…</translation>
    </message>
    <message>
        <source>This quiz holds no question to print.</source>
        <translation>Este cuestionario no contiene ninguna pregunta que imprimir.</translation>
    </message>
    <message>
        <source>Some of this quiz cannot be read and is left out:

%1

Print the rest?</source>
        <translation>Una parte de este cuestionario no se puede leer y se omite:

%1

¿Imprimir el resto?</translation>
    </message>
    <message>
        <source>quiz</source>
        <translation>cuestionario</translation>
    </message>
    <message>
        <source>%1 - answer key</source>
        <translation>%1 - plantilla de respuestas</translation>
    </message>
    <message>
        <source>%1 - worksheet</source>
        <translation>%1 - hoja de trabajo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>quizmake Insert menu</comment>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Skeletons with &amp;explanation lines</source>
        <comment>quizmake View menu</comment>
        <translation>&amp;Esqueletos con líneas de explicación</translation>
    </message>
</context>
<context>
    <name>creator::EditCommands</name>
    <message>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Text not found</source>
        <translation>No se ha encontrado el texto</translation>
    </message>
    <message>
        <source>Replace with what:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>%1 replacements) made</source>
        <translation>Reemplazos hechos:%1</translation>
    </message>
    <message>
        <source>Undo Replacements?</source>
        <translation>¿Deshacer los reemplazos?</translation>
    </message>
</context>
<context>
    <name>creator::EssaySection</name>
    <message>
        <source>There appears to be no |end| statement after the essay question section.</source>
        <translation>Parece que no hay ninguna línea |end| después de la sección de preguntas abiertas.</translation>
    </message>
    <message>
        <source>Error in essay questions</source>
        <translation>Error en las preguntas abiertas</translation>
    </message>
    <message>
        <source>Improper characters at essay position %1</source>
        <translation>Caracteres no válidos en la posición %1 de las preguntas abiertas</translation>
    </message>
    <message>
        <source>This quiz already contains an essay section.</source>
        <translation>Este cuestionario ya tiene una sección de preguntas abiertas.</translation>
    </message>
    <message>
        <source>Essay question items</source>
        <translation>Elementos de preguntas abiertas</translation>
    </message>
    <message>
        <source>There were %1 essay questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation>Preguntas abiertas en el archivo:%1</translation>
    </message>
    <message>
        <source>The player shows only the first %1 essay questions: this one and those after it are never shown.</source>
        <translation>El reproductor solo muestra las primeras %1 preguntas abiertas: esta y las siguientes nunca se muestran.</translation>
    </message>
</context>
<context>
    <name>creator::FeedbackCheck</name>
    <message>
        <source>An also. line gives another answer only in fill in the blank: the player skips it here.</source>
        <translation>Una línea also. da otra respuesta solo en completar huecos: el reproductor la omite aquí.</translation>
    </message>
    <message>
        <source>This why. line stands before the first question: the player skips it.</source>
        <translation>Esta línea why. está antes de la primera pregunta: el reproductor la omite.</translation>
    </message>
    <message>
        <source>This also. line stands before the first question: the player skips it.</source>
        <translation>Esta línea also. está antes de la primera pregunta: el reproductor la omite.</translation>
    </message>
    <message>
        <source>Question%1 has more than %2 also. lines: the player accepts only the first %2.</source>
        <translation>La pregunta%1 tiene más de %2 líneas also.: el reproductor acepta solo las %2 primeras.</translation>
    </message>
    <message>
        <source>The explanation of the section is longer than %1 characters: the player shows only the first %1.</source>
        <translation>La explicación de la sección tiene más de %1 caracteres: el reproductor muestra solo los %1 primeros.</translation>
    </message>
    <message>
        <source>The explanation of question%1 is longer than %2 characters: the player shows only the first %2.</source>
        <translation>La explicación de la pregunta%1 tiene más de %2 caracteres: el reproductor muestra solo los %2 primeros.</translation>
    </message>
</context>
<context>
    <name>creator::FillInBlankSection</name>
    <message>
        <source>No answer for a question in the file.</source>
        <translation>Falta la respuesta de una pregunta del archivo.</translation>
    </message>
    <message>
        <source>You put no answer for fill in the blank question %1</source>
        <translation>No pusiste ninguna respuesta en la pregunta de completar espacios %1</translation>
    </message>
    <message>
        <source>No |end| statement after fill in the blank questions.</source>
        <translation>No hay ninguna línea |end| después de las preguntas de completar espacios.</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the fill in the blank questions.</source>
        <translation>Parece que no hay ninguna línea |end| después de las preguntas de completar espacios.</translation>
    </message>
    <message>
        <source>no . where one expected in fill in the blank position%1. Leaving test.</source>
        <translation>no hay . donde se esperaba uno en la posición%1 de completar espacios. Se abandona la comprobación.</translation>
    </message>
    <message>
        <source>error in  fill in the blank questions</source>
        <translation>error en las preguntas de completar espacios</translation>
    </message>
    <message>
        <source>This quiz already contains a fill in the blank section.</source>
        <translation>Este cuestionario ya tiene una sección de completar espacios.</translation>
    </message>
    <message>
        <source>Fill in the blank question items</source>
        <translation>Elementos de completar espacios</translation>
    </message>
    <message>
        <source>There were %1 fill in the blank questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation>Preguntas de completar espacios en el archivo:%1</translation>
    </message>
    <message>
        <source>The player shows only the first %1 fill in the blank questions: this one and those after it are never shown.</source>
        <translation>El reproductor solo muestra las primeras %1 preguntas de completar espacios: esta y las siguientes nunca se muestran.</translation>
    </message>
</context>
<context>
    <name>creator::InsertCommand</name>
    <message>
        <source>How many items would you like (number from %1 to %2)?</source>
        <translation>¿Cuántos elementos quieres (un número de %1 a %2)?</translation>
    </message>
    <message>
        <source>Must be number between %1 and %2</source>
        <translation>Debe ser un número entre %1 y %2</translation>
    </message>
    <message>
        <source>How many answers would each question have (number from %1 to %2)?</source>
        <translation>¿Cuántas respuestas debe tener cada pregunta (número de %1 a %2)?</translation>
    </message>
</context>
<context>
    <name>creator::MatchingSection</name>
    <message>
        <source>error in  matching questions</source>
        <translation>error en las preguntas de relacionar</translation>
    </message>
    <message>
        <source>No |end| statement after matching questions.</source>
        <translation>No hay ninguna línea |end| después de las preguntas de relacionar.</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the matching questions.</source>
        <translation>Parece que no hay ninguna línea |end| después de las preguntas de relacionar.</translation>
    </message>
    <message>
        <source>Unrecognized line in Matching section. Character string %1 Check format.</source>
        <translation>Línea no reconocida en la sección de relacionar. Cadena de caracteres %1 Revisa el formato.</translation>
    </message>
    <message>
        <source>There are not enought definitions to match the terms in the matching section.</source>
        <translation>No hay suficientes definiciones para relacionar los términos de la sección de relacionar.</translation>
    </message>
    <message>
        <source>This quiz already contains a matching section.</source>
        <translation>Este cuestionario ya tiene una sección de relacionar.</translation>
    </message>
    <message>
        <source>Matching question items</source>
        <translation>Elementos de relacionar</translation>
    </message>
    <message>
        <source>There were %1 matching questions in the file.</source>
        <translation>Preguntas de relacionar en el archivo:%1</translation>
    </message>
</context>
<context>
    <name>creator::MultipleChoiceSection</name>
    <message>
        <source>No |end| statement after the multiple choice questions.</source>
        <translation>No hay ninguna línea |end| después de las preguntas de opción múltiple.</translation>
    </message>
    <message>
        <source>No answer %1 for multiple choice question %2</source>
        <translation>No hay respuesta %1 en la pregunta de opción múltiple %2</translation>
    </message>
    <message>
        <source>No right answer indicated for multiple choice question %1</source>
        <translation>No se indica la respuesta correcta de la pregunta de opción múltiple %1</translation>
    </message>
    <message>
        <source>error in file</source>
        <translation>error en el archivo</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the multiple choice questions.</source>
        <translation>Parece que no hay ninguna línea |end| después de las preguntas de opción múltiple.</translation>
    </message>
    <message>
        <source>no . where one expected. Multiple choice question %1 Cannot finish testing file.</source>
        <translation>no hay . donde se esperaba uno. Pregunta de opción múltiple %1 No se puede terminar de comprobar el archivo.</translation>
    </message>
    <message>
        <source>This quiz already contains a multiple choice section.</source>
        <translation>Este cuestionario ya tiene una sección de opción múltiple.</translation>
    </message>
    <message>
        <source>Multiple choice question items</source>
        <translation>Elementos de opción múltiple</translation>
    </message>
    <message>
        <source>There were %1 multiple choice questions in the file.</source>
        <extracomment>%1 is the count with a blank before it: the summary has always set it off so.</extracomment>
        <translation>Preguntas de opción múltiple en el archivo:%1</translation>
    </message>
    <message>
        <source>The player shows only the first %1 multiple choice questions: this one and those after it are never shown.</source>
        <translation>El reproductor solo muestra las primeras %1 preguntas de opción múltiple: esta y las siguientes nunca se muestran.</translation>
    </message>
    <message>
        <source>Answer %1 of multiple choice question %2 is empty</source>
        <translation>La respuesta %1 de la pregunta de opción múltiple %2 está vacía</translation>
    </message>
</context>
<context>
    <name>creator::Paper</name>
    <message>
        <source>Multiple choice</source>
        <translation>Opción múltiple</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Relacionar</translation>
    </message>
    <message>
        <source>Essay</source>
        <translation>Redacción</translation>
    </message>
    <message>
        <source>True or false</source>
        <translation>Verdadero o falso</translation>
    </message>
    <message>
        <source>Fill in the blank</source>
        <translation>Completar los espacios</translation>
    </message>
    <message>
        <source>(The quiz gives no right answer.)</source>
        <translation>(El cuestionario no indica ninguna respuesta correcta.)</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Respuesta: %1</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Write the letter of the right definition on the line before each term.</source>
        <translation>Escribe la letra de la definición correcta en la línea delante de cada término.</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Plantilla de respuestas</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de trabajo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Choice questions</source>
        <translation>Preguntas de elección</translation>
    </message>
</context>
<context>
    <name>creator::QuizEditor</name>
    <message>
        <source>Quiz text</source>
        <translation>Texto del cuestionario</translation>
    </message>
</context>
<context>
    <name>creator::QuizFileIo</name>
    <message>
        <source>Cannot save the quiz file %1: %2. The file was not saved.</source>
        <translation>No se puede guardar el archivo de cuestionario %1: %2. El archivo no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>creator::ScormExport</name>
    <message>
        <source>cannot make the package: %1</source>
        <translation>no se puede crear el paquete: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>creator::ScormPage</name>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Your answers and your score have gone to your learning platform.</source>
        <translation>Tus respuestas y tu puntuación se enviaron a tu plataforma de aprendizaje.</translation>
    </message>
    <message>
        <source>Your learning platform did not take your answers just now. This browser keeps them, and the page sends them again with your next answer.</source>
        <translation>Tu plataforma de aprendizaje no aceptó tus respuestas en este momento. Este navegador las guarda y la página las vuelve a enviar con tu próxima respuesta.</translation>
    </message>
    <message>
        <source>Your essays are too long for your learning platform to keep for your next visit. This browser keeps them as a draft; print them or paste them to the clipboard to be safe.</source>
        <translation>Tus redacciones son demasiado largas para que tu plataforma de aprendizaje las guarde hasta tu próxima visita. Este navegador las guarda como borrador; imprímelas o cópialas al portapapeles para estar seguro.</translation>
    </message>
    <message>
        <source>Questions not answered yet: %1. Do you want to finish anyway?</source>
        <translation>Preguntas aún sin responder: %1. ¿Quieres terminar de todos modos?</translation>
    </message>
</context>
<context>
    <name>creator::SettingsSection</name>
    <message>
        <source>Settings: time limit 1 to 600 minutes, shuffle yes or no, pass mark 0 to 100 percent; delete a line to leave its setting out.</source>
        <translation>Configuración: time limit de 1 a 600 minutos, shuffle yes o no, pass mark de 0 a 100 por ciento; borre una línea para omitir su ajuste.</translation>
    </message>
    <message>
        <source>This quiz already contains a settings section.</source>
        <translation>Este cuestionario ya contiene una sección de configuración.</translation>
    </message>
</context>
<context>
    <name>creator::TestCommand</name>
    <message>
        <source>You have not entered any questions.</source>
        <translation>No has escrito ninguna pregunta.</translation>
    </message>
    <message>
        <source>%1 The player reads only the one at line %2; this one is never read.</source>
        <translation>%1 El reproductor solo lee la de la línea %2; esta nunca se lee.</translation>
    </message>
    <message>
        <source>This quiz has no section that the player can read: it shows no questions.</source>
        <translation>Este cuestionario no tiene ninguna sección que el reproductor pueda leer: no muestra ninguna pregunta.</translation>
    </message>
</context>
<context>
    <name>creator::TestResults</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Show the rest in the results list only</source>
        <translation>Mostrar el resto solo en la lista de resultados</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
</context>
<context>
    <name>creator::TestResultsPanel</name>
    <message>
        <source>Test results</source>
        <translation>Resultados de la comprobación</translation>
    </message>
</context>
<context>
    <name>creator::TrueFalseSection</name>
    <message>
        <source>error in  true false questions</source>
        <translation>error en las preguntas de verdadero o falso</translation>
    </message>
    <message>
        <source>No |end| statement after the true / false questions.</source>
        <translation>No hay ninguna línea |end| después de las preguntas de verdadero o falso.</translation>
    </message>
    <message>
        <source>There appears to be no |end| statement after the true / false questions.</source>
        <translation>Parece que no hay ninguna línea |end| después de las preguntas de verdadero o falso.</translation>
    </message>
    <message>
        <source>no . where one expected at True false question %1</source>
        <translation>no hay . donde se esperaba uno en la pregunta de verdadero o falso %1</translation>
    </message>
    <message>
        <source>No right answer indicated for true /false question %1</source>
        <translation>No se indica la respuesta correcta de la pregunta de verdadero o falso %1</translation>
    </message>
    <message>
        <source>unrecognized characters at true false %1</source>
        <translation>caracteres no reconocidos en verdadero o falso %1</translation>
    </message>
    <message>
        <source>This quiz already contains a true / false section.</source>
        <translation>Este cuestionario ya tiene una sección de verdadero o falso.</translation>
    </message>
    <message>
        <source>True / false question items</source>
        <translation>Elementos de verdadero o falso</translation>
    </message>
    <message>
        <source>There were %1 true / false questions in the file.</source>
        <translation>Preguntas de verdadero o falso en el archivo:%1</translation>
    </message>
    <message>
        <source>The player shows only the first %1 true / false questions: this one and those after it are never shown.</source>
        <translation>El reproductor solo muestra las primeras %1 preguntas de verdadero o falso: esta y las siguientes nunca se muestran.</translation>
    </message>
</context>
<context>
    <name>creator::WebExport</name>
    <message>
        <source>Multiple choice question %1</source>
        <translation>Pregunta de opción múltiple %1</translation>
    </message>
    <message>
        <source>True / false question %1</source>
        <translation>Pregunta de verdadero o falso %1</translation>
    </message>
    <message>
        <source>Essay question %1</source>
        <translation>Pregunta abierta %1</translation>
    </message>
    <message>
        <source>The matching questions</source>
        <translation>Las preguntas de relacionar</translation>
    </message>
    <message>
        <source>%1: %2 is left out: %3</source>
        <extracomment>A line of the web export&apos;s report: the question, the file it names, why the page goes without it.</extracomment>
        <translation>%1: %2 se deja fuera: %3</translation>
    </message>
    <message>
        <source>the file is not there</source>
        <translation>el archivo no está</translation>
    </message>
    <message>
        <source>the page is not there</source>
        <translation>la página no está</translation>
    </message>
    <message>
        <source>the page lies outside the quiz folder</source>
        <translation>la página está fuera de la carpeta del cuestionario</translation>
    </message>
    <message>
        <source>%1 holds no question</source>
        <translation>%1 no contiene ninguna pregunta</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Choice question %1</source>
        <translation>Pregunta de elección %1</translation>
    </message>
</context>
<context>
    <name>creator::WebMedia</name>
    <message>
        <source>The picture could not be written as PNG: %1.</source>
        <translation>No se pudo escribir la imagen como PNG: %1.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>No se pudo leer el archivo: %1.</translation>
    </message>
    <message>
        <source>The file is not a WAV sound.</source>
        <translation>El archivo no es un sonido WAV.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The player neither shows nor plays files whose names end in &quot;%1&quot;.</source>
        <translation>El reproductor no muestra ni reproduce archivos cuyo nombre termina en «%1».</translation>
    </message>
    <message>
        <source>encoding took longer than %1 s and was stopped.</source>
        <extracomment>Follows &quot;The video could not be converted: &quot;.</extracomment>
        <translation>la conversión tardó más de %1 s y se detuvo.</translation>
    </message>
    <message>
        <source>GStreamer&apos;s tools, which convert videos for web pages, are not installed (packages gstreamer1.0-tools and gstreamer1.0-plugins-base-apps).</source>
        <translation>Las herramientas de GStreamer, que convierten vídeos para páginas web, no están instaladas (paquetes gstreamer1.0-tools y gstreamer1.0-plugins-base-apps).</translation>
    </message>
    <message>
        <source>No encoder for a video format that browsers play is installed: WebM needs the package gstreamer1.0-plugins-good, MP4 the package gstreamer1.0-plugins-ugly.</source>
        <translation>No hay instalado ningún codificador para un formato de vídeo que los navegadores reproduzcan: WebM necesita el paquete gstreamer1.0-plugins-good, MP4 el paquete gstreamer1.0-plugins-ugly.</translation>
    </message>
    <message>
        <source>The file is not a video that can be played.</source>
        <translation>El archivo no es un vídeo que se pueda reproducir.</translation>
    </message>
    <message>
        <source>No encoder for the video&apos;s sound is installed (Vorbis for WebM, AAC for MP4).</source>
        <translation>No hay instalado ningún codificador para el sonido del vídeo (Vorbis para WebM, AAC para MP4).</translation>
    </message>
    <message>
        <source>The video could not be converted: %1</source>
        <translation>No se pudo convertir el vídeo: %1</translation>
    </message>
</context>
<context>
    <name>creator::WebPage</name>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the page</source>
        <translation>Cerrar la página</translation>
    </message>
    <message>
        <source>The picture for this question</source>
        <translation>La imagen de esta pregunta</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>Kinds of question</source>
        <translation>Tipos de pregunta</translation>
    </message>
    <message>
        <source>Put each letter into the box of its term: click the letter, then the box, or drag the letter onto the box. Delete empties a box.</source>
        <translation>Pon cada letra en la casilla de su término: haz clic en la letra y luego en la casilla, o arrastra la letra a la casilla. Supr vacía una casilla.</translation>
    </message>
    <message>
        <source>Your answers are on the clipboard.</source>
        <translation>Tus respuestas están en el portapapeles.</translation>
    </message>
    <message>
        <source>The browser did not let the page copy. Your answers are selected here: press Ctrl+C to copy them.</source>
        <translation>El navegador no ha dejado copiar a la página. Tus respuestas están seleccionadas aquí: pulsa Ctrl+C para copiarlas.</translation>
    </message>
    <message>
        <source>this browser keeps no data for this page</source>
        <translation>este navegador no guarda datos para esta página</translation>
    </message>
    <message>
        <source>&amp;Download results</source>
        <translation>&amp;Descargar resultados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>platform::CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with its command line.</extracomment>
        <translation>%1: %2
Prueba «%1 --help» para más información.
</translation>
    </message>
</context>
<context>
    <name>platform::DialogMessageSink</name>
    <message>
        <source>Show no more messages for this quiz section</source>
        <translation>¿No mostrar más mensajes de esta sección del cuestionario?</translation>
    </message>
</context>
<context>
    <name>platform::FileSave</name>
    <message>
        <source>The folder does not exist</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>El archivo es de solo lectura</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>La carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>No se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <source>No file name was given</source>
        <translation>No se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>&lt;h1&gt;Help is not available&lt;/h1&gt;&lt;p&gt;The help file %1 could not be found.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;La ayuda no está disponible&lt;/h1&gt;&lt;p&gt;No se ha encontrado el archivo de ayuda %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>platform::MediaControl</name>
    <message>
        <source>No sound</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation>Sin audio</translation>
    </message>
    <message>
        <source>No audio output device was found, so this clip cannot be heard.</source>
        <translation>No se ha encontrado ningún dispositivo de salida de sonido, así que este clip no se puede oír.</translation>
    </message>
    <message>
        <source>No MIDI</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation>Sin MIDI</translation>
    </message>
    <message>
        <source>Unusable</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>The clip %1 cannot be found.</source>
        <translation>No se encuentra el clip %1.</translation>
    </message>
    <message>
        <source>The device type &quot;%1&quot; is not known.</source>
        <translation>No se conoce el tipo de dispositivo «%1».</translation>
    </message>
    <message>
        <source>Brightquill: %1</source>
        <translation>Brightquill: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a MIDI tune that can be played.</source>
        <translation>El archivo %1 no es una melodía MIDI que se pueda reproducir.</translation>
    </message>
    <message>
        <source>The clip %1 cannot be played.</source>
        <translation>El clip %1 no se puede reproducir.</translation>
    </message>
    <message>
        <source>The clip %1 cannot be played: %2</source>
        <translation>El clip %1 no se puede reproducir: %2</translation>
    </message>
    <message>
        <source>No player</source>
        <extracomment>A word or two: it stands beside a sign in the media control&apos;s narrow row.</extracomment>
        <translation>Averiado</translation>
    </message>
    <message>
        <source>The media player could not be started, so clips cannot be played here. %1</source>
        <translation>No se pudo iniciar el reproductor multimedia, así que aquí no se pueden reproducir clips. %1</translation>
    </message>
    <message>
        <source>Media control</source>
        <translation>Control multimedia</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The status word, then what went wrong, in the status&apos;s tooltip.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tunes cannot be rendered here. %1</source>
        <translation>Las melodías no se pueden convertir en sonido aquí. %1</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found in %1, so tunes cannot be played. Installing the package timgm6mb-soundfont or fluid-soundfont-gm brings one.</source>
        <extracomment>%1 lists the folders that were looked through.</extracomment>
        <translation>No se ha encontrado ningún banco de sonidos General MIDI (SoundFont) en %1, así que no se pueden reproducir melodías. Se obtiene uno instalando el paquete timgm6mb-soundfont o fluid-soundfont-gm.</translation>
    </message>
</context>
<context>
    <name>platform::Modules</name>
    <message>
        <source>The module %1 belongs to another version of Brightquill.</source>
        <translation>El módulo %1 pertenece a otra versión de Brightquill.</translation>
    </message>
    <message>
        <source>The module %1 is missing: it is neither in %2 nor in %3.</source>
        <translation>Falta el módulo %1: no está ni en %2 ni en %3.</translation>
    </message>
    <message>
        <source>The module %1 could not be loaded: %2.</source>
        <translation>No se pudo cargar el módulo %1: %2.</translation>
    </message>
</context>
<context>
    <name>platform::PictureLoader</name>
    <message>
        <source>The picture could not be read: %1.</source>
        <translation>No se pudo leer la imagen: %1.</translation>
    </message>
    <message>
        <source>The picture could not be opened: %1.</source>
        <translation>No se pudo abrir la imagen: %1.</translation>
    </message>
    <message>
        <source>Windows metafiles cannot be drawn here. %1</source>
        <translation>Aquí no se pueden dibujar metarchivos de Windows. %1</translation>
    </message>
    <message>
        <source>The file is not a Windows metafile that can be drawn.</source>
        <translation>El archivo no es un metarchivo de Windows que se pueda dibujar.</translation>
    </message>
    <message>
        <source>The picture file does not exist.</source>
        <translation>El archivo de imagen no existe.</translation>
    </message>
    <message>
        <source>Enhanced metafiles (EMF) cannot be shown on this system.</source>
        <translation>Los metarchivos mejorados (EMF) no se pueden mostrar en este sistema.</translation>
    </message>
</context>
<context>
    <name>platform::PrintService</name>
    <message>
        <source>Printing could not be started, so nothing was printed. %1</source>
        <translation>No se pudo iniciar la impresión, así que no se ha impreso nada. %1</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job, so nothing was printed.</source>
        <translation>La impresora %1 no aceptó el trabajo, así que no se ha impreso nada.</translation>
    </message>
    <message>
        <source>There is no printer set up on this computer. Do you want to save the pages as a PDF file instead?</source>
        <translation>No hay ninguna impresora configurada en este equipo. ¿Quieres guardar las páginas como archivo PDF?</translation>
    </message>
    <message>
        <source>Save the pages as a PDF file</source>
        <translation>Guardar las páginas como archivo PDF</translation>
    </message>
    <message>
        <source>PDF files|*.pdf</source>
        <extracomment>Keep &quot;|*.pdf&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Archivos PDF|*.pdf</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo PDF %1.</translation>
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
        <translation>Acerca de Brightquill</translation>
    </message>
    <message>
        <source>Version: %1.%2</source>
        <translation>Versión: %1.%2</translation>
    </message>
    <message>
        <source>Homework quizzes for students, from the Brightquill team.</source>
        <translation>Cuestionarios de tareas para alumnos, del equipo de Brightquill.</translation>
    </message>
    <message>
        <source>Brightquill plays quizzes written with the Brightquill Creator. Choose a quiz with File &gt; Open, then press the button of a kind of question to answer it. Help &gt; Contents explains every window.

This program is free to use for teaching and learning.</source>
        <translation>Brightquill muestra los cuestionarios escritos con Brightquill Creator. Elige un cuestionario con Archivo &gt; Abrir y luego pulsa el botón de un tipo de pregunta para contestar esas preguntas. Ayuda &gt; Contenido explica cada ventana.

Este programa se puede usar libremente para enseñar y aprender.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Kinds of question: multiple choice, matching, essay, true / false, fill in the blank and choice questions.</source>
        <translation>Tipos de pregunta: opción múltiple, relacionar, preguntas abiertas, verdadero / falso, completar espacios y preguntas de elección.</translation>
    </message>
</context>
<context>
    <name>player::Attachments</name>
    <message>
        <source>Use the media control to play the video associated with this question.</source>
        <translation>Usa el control multimedia para reproducir el vídeo de esta pregunta.</translation>
    </message>
    <message>
        <source>I could not find a web browser. Do you want to locate your browser file? Click No if you do not have internet access.</source>
        <translation>No encuentro ningún navegador web. ¿Quieres buscar tú el programa del navegador? Haz clic en No si no tienes acceso a internet.</translation>
    </message>
    <message>
        <source>This feature requires internet access.</source>
        <translation>Esta función necesita acceso a internet.</translation>
    </message>
    <message>
        <source>Sorry. Did not work.</source>
        <translation>Lo siento, no ha funcionado.</translation>
    </message>
    <message>
        <source>Could not browse file.</source>
        <translation>No se pudo abrir el archivo en el navegador.</translation>
    </message>
    <message>
        <source>Your browser could not be remembered for the next time: %1 could not be written (%2).</source>
        <translation>No se pudo recordar tu navegador para la próxima vez: no se pudo escribir %1 (%2).</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>no se pudo crear su carpeta</translation>
    </message>
    <message>
        <source>Locate your web browser</source>
        <translation>Busca tu navegador web</translation>
    </message>
    <message>
        <source>Program files|*</source>
        <extracomment>Keep &quot;|*&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Programas|*</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <extracomment>%1 is the web address or the page&apos;s file.</extracomment>
        <translation>Ningún navegador web pudo abrir %1.</translation>
    </message>
</context>
<context>
    <name>player::ChoiceQuestionWindow</name>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>%1 Wrong!</source>
        <translation>Incorrectas: %1</translation>
    </message>
    <message>
        <source>Your answer: %1 (right)</source>
        <translation>Tu respuesta: %1 (correcta)</translation>
    </message>
    <message>
        <source>Your answer: %1    Right answer: %2</source>
        <translation>Tu respuesta: %1    Respuesta correcta: %2</translation>
    </message>
</context>
<context>
    <name>player::ChoiceWindow</name>
    <message>
        <source>Click here to get background information on the question.</source>
        <translation>Haz clic aquí para saber más sobre la pregunta.</translation>
    </message>
    <message>
        <source>There are no choice questions to show.</source>
        <translation>No hay preguntas de elección para mostrar.</translation>
    </message>
    <message>
        <source>Choice Question %1 of %2</source>
        <translation>Pregunta de elección %1 de %2</translation>
    </message>
    <message>
        <source>Choice questions</source>
        <translation>Preguntas de elección</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="vanished">Pregunta</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">&amp;Más información</translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">Ver &amp;imagen</translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">&amp;Ver puntuación</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
</context>
<context>
    <name>player::EssayDrafts</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>player::EssayPrint</name>
    <message>
        <source>Name: ____</source>
        <extracomment>The printed essay answers&apos; line for the student&apos;s name.</extracomment>
        <translation>Nombre: ____</translation>
    </message>
    <message>
        <source>MMMM dd, yyyy</source>
        <extracomment>The printed date&apos;s pattern (QLocale::toString): put day, month name and year in your language&apos;s order, e.g. &quot;d. MMMM yyyy&quot;. MMMM is the month&apos;s name in your language.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
</context>
<context>
    <name>player::EssayWindow</name>
    <message>
        <source>Essay questions</source>
        <translation>Preguntas abiertas</translation>
    </message>
    <message>
        <source>Did you print your answers or paste them to the clipboard? Click no for another chance.</source>
        <translation>¿Imprimiste tus respuestas o las copiaste al portapapeles? Haz clic en No para tener otra oportunidad.</translation>
    </message>
    <message>
        <source>Click here to move to the next question.</source>
        <translation>Haz clic aquí para pasar a la pregunta siguiente.</translation>
    </message>
    <message>
        <source>Click here for more information on the question.</source>
        <translation>Haz clic aquí para ver más información sobre la pregunta.</translation>
    </message>
    <message>
        <source>Enter your answer here and then click the Next button for the next question.</source>
        <translation>Escribe aquí tu respuesta y luego haz clic en el botón Siguiente para pasar a la pregunta siguiente.</translation>
    </message>
    <message>
        <source>Essay Question %1 of %2</source>
        <translation>Pregunta abierta %1 de %2</translation>
    </message>
    <message>
        <source>Your essay answers from %1 %2 were kept. Do you want to continue with them?</source>
        <translation>Se guardaron tus respuestas del %1 %2. ¿Quieres continuar con ellas?</translation>
    </message>
    <message>
        <source>Your answers cannot be kept in a draft (%1). Print them or paste them to the clipboard before you close.</source>
        <translation>Tus respuestas no se pueden guardar en un borrador (%1). Imprímelas o cópialas al portapapeles antes de cerrar.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Más información</translation>
    </message>
    <message>
        <source>Essay answers</source>
        <translation>Respuestas a preguntas abiertas</translation>
    </message>
</context>
<context>
    <name>player::FillInBlankWindow</name>
    <message>
        <source>Fill-in-the-Blank Question %1 of %2</source>
        <translation>Pregunta de completar espacios %1 de %2</translation>
    </message>
    <message>
        <source>There are no fill-in-the-blank questions to show.</source>
        <translation>No hay preguntas de completar espacios que mostrar.</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>&amp;Check answer</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Bien!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Type your answer here.</source>
        <translation>Escribe aquí tu respuesta.</translation>
    </message>
    <message>
        <source>Click here to see if your answer is correct.</source>
        <translation>Haz clic aquí para ver si tu respuesta es correcta.</translation>
    </message>
    <message>
        <source>Click here to advance to next question.</source>
        <translation>Haz clic aquí para pasar a la pregunta siguiente.</translation>
    </message>
    <message>
        <source>You have not entered any answer</source>
        <translation>No has escrito ninguna respuesta</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>How a screen reader speaks the gap of a fill-in-the-blank sentence, &quot;[ ]&quot;.</extracomment>
        <translation>hueco</translation>
    </message>
</context>
<context>
    <name>player::LetteredChoiceWindow</name>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Ver puntuación</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Más información</translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>Ver &amp;imagen</translation>
    </message>
</context>
<context>
    <name>player::MainQuizWindow</name>
    <message>
        <source>Quiz file opener</source>
        <translation>Abrir cuestionario</translation>
    </message>
    <message>
        <source>Brightquill Quiz files|*.thq</source>
        <extracomment>Keep &quot;|*.thq&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Archivos de cuestionario de Brightquill|*.thq</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>quizplay File menu</comment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>quizplay File menu</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>About ...</source>
        <comment>quizplay Help menu</comment>
        <translation>Acerca de ...</translation>
    </message>
    <message>
        <source>Brightquill - %1</source>
        <translation>Brightquill - %1</translation>
    </message>
    <message>
        <source>Error number %1 in form load</source>
        <translation>Error número %1 al cargar la ventana</translation>
    </message>
    <message>
        <source>&amp;Multiple choice</source>
        <comment>buttons</comment>
        <translation>&amp;Opción múltiple</translation>
    </message>
    <message>
        <source>M&amp;atching</source>
        <comment>buttons</comment>
        <translation>&amp;Relacionar</translation>
    </message>
    <message>
        <source>&amp;Essay</source>
        <comment>buttons</comment>
        <translation>&amp;Preguntas abiertas</translation>
    </message>
    <message>
        <source>&amp;True / False</source>
        <comment>buttons</comment>
        <translation>&amp;Verdadero / Falso</translation>
    </message>
    <message>
        <source>&amp;Fill in the blank</source>
        <comment>buttons</comment>
        <translation>&amp;Completar espacios</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>quizplay main window menu bar</comment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>quizplay main window menu bar</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Choice questions</source>
        <comment>buttons</comment>
        <translation>Preguntas de &amp;elección</translation>
    </message>
    <message>
        <source>&amp;Results…</source>
        <comment>quizplay File menu</comment>
        <translation>&amp;Resultados…</translation>
    </message>
    <message>
        <source>&amp;Start again</source>
        <comment>quizplay File menu</comment>
        <translation>&amp;Empezar de nuevo</translation>
    </message>
</context>
<context>
    <name>player::MatchingWindow</name>
    <message>
        <source>Matching questions</source>
        <translation>Preguntas de relacionar</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Más información</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Puntuación</translation>
    </message>
    <message>
        <source>Term %1: %2, answer box: %3</source>
        <translation>Término %1: %2, casilla de respuesta: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Letter %1: %2</source>
        <translation>Letra %1: %2</translation>
    </message>
    <message>
        <source>%1 Wrong!</source>
        <translation>Incorrectas: %1</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>What a screen reader adds to a matching letter or answer box picked to be placed: &quot;Letter b: A satellite, picked&quot;.</extracomment>
        <translation>%1, elegido</translation>
    </message>
</context>
<context>
    <name>player::MultipleChoiceWindow</name>
    <message>
        <source>Click here to get background information on the question.</source>
        <translation>Haz clic aquí para saber más sobre el tema de la pregunta.</translation>
    </message>
    <message>
        <source>There are no multiple-choice questions to show.</source>
        <translation>No hay preguntas de opción múltiple que mostrar.</translation>
    </message>
    <message>
        <source>Multiple Choice Question %1 of %2</source>
        <translation>Pregunta de opción múltiple %1 de %2</translation>
    </message>
    <message>
        <source>Multiple choice questions</source>
        <translation>Preguntas de opción múltiple</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="vanished">Pregunta</translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>Opción %1</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">&amp;Más información</translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">Ver &amp;imagen</translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation type="vanished">&amp;Ver puntuación</translation>
    </message>
</context>
<context>
    <name>player::PictureWindow</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be shown.

%2</source>
        <translation>La imagen «%1» no se puede mostrar.

%2</translation>
    </message>
</context>
<context>
    <name>player::QuestionWindow</name>
    <message>
        <source>Question number</source>
        <translation>Número de pregunta</translation>
    </message>
    <message>
        <source>Click here to select this answer as your choice.</source>
        <translation>Haz clic aquí para elegir esta respuesta.</translation>
    </message>
    <message>
        <source>Click here to display a the picture for this question.</source>
        <translation>Haz clic aquí para ver la imagen de esta pregunta.</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
</context>
<context>
    <name>player::QuestionWindowMenus</name>
    <message>
        <source>&amp;Contents</source>
        <comment>quizplay Help menu</comment>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Paste to clipboard</source>
        <comment>quizplay question window menu bar</comment>
        <translation>&amp;Copiar al portapapeles</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <comment>quizplay question window menu bar</comment>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>quizplay question window menu bar</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>quizplay question window menu bar</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Explanation</source>
        <comment>quizplay question window menu bar</comment>
        <extracomment>Shows what a good answer to the current question holds; offered after printing or copying.</extracomment>
        <translation>&amp;Explicación</translation>
    </message>
</context>
<context>
    <name>player::ResultsSummary</name>
    <message>
        <source>No answer has been scored yet.</source>
        <translation>Todavía no se ha puntuado ninguna respuesta.</translation>
    </message>
    <message>
        <source>Overall: %1 of %2 scored answers right (%3 %)</source>
        <translation>En total: %1 de %2 respuestas puntuadas correctas (%3 %)</translation>
    </message>
    <message>
        <source>This quiz sets no pass mark.</source>
        <translation>Este cuestionario no fija una nota para aprobar.</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>No aprobado</translation>
    </message>
    <message>
        <source>written</source>
        <translation>escrita</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecta</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respondidas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrectas</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Save results</source>
        <extracomment>Keep &quot;|*.bqresults.json&quot;: the part after &quot;|&quot; is the file pattern.</extracomment>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <source>Brightquill results|*.bqresults.json</source>
        <translation>Resultados de Brightquill|*.bqresults.json</translation>
    </message>
    <message>
        <source>The results could not be saved: %1</source>
        <translation>No se pudieron guardar tus resultados: %1</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>%1: %2 answered, %3 right, %4 wrong</source>
        <translation>%1: %2 respondidas, %3 correctas, %4 incorrectas</translation>
    </message>
    <message>
        <source>Answer: %1 (%2)</source>
        <translation>Respuesta: %1 (%2)</translation>
    </message>
    <message>
        <source>Right answer: %1</source>
        <translation>Respuesta correcta: %1</translation>
    </message>
    <message>
        <source>&amp;Save results…</source>
        <translation>&amp;Guardar resultados…</translation>
    </message>
    <message>
        <source>&amp;Print results…</source>
        <translation>&amp;Imprimir resultados…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Pass mark: %1 %. No answer has been scored yet.</source>
        <translation>Nota para aprobar: %1 %. Todavía no se ha puntuado ninguna respuesta.</translation>
    </message>
</context>
<context>
    <name>player::TimeLimit</name>
    <message>
        <source>This quiz has a time limit of 1 minute. Start?</source>
        <translation>Este cuestionario tiene un límite de tiempo de 1 minuto. ¿Empezar?</translation>
    </message>
    <message>
        <source>This quiz has a time limit of %1 minutes. Start?</source>
        <translation>Este cuestionario tiene un límite de tiempo de %1 minutos. ¿Empezar?</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Start this quiz again? The clock starts again from the beginning.</source>
        <translation>¿Empezar de nuevo este cuestionario? El tiempo vuelve a contar desde el principio.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Se acabó el tiempo.</translation>
    </message>
    <message>
        <source>1 minute left</source>
        <translation>Queda 1 minuto</translation>
    </message>
    <message>
        <source>5 minutes left</source>
        <translation>Quedan 5 minutos</translation>
    </message>
    <message>
        <source>The time is up. Your answers stay on screen, but no more answers can be given.</source>
        <translation>Se acabó el tiempo. Tus respuestas siguen en pantalla, pero ya no puedes responder.</translation>
    </message>
</context>
<context>
    <name>player::TrueFalseWindow</name>
    <message>
        <source>True / False questions</source>
        <translation>Preguntas de verdadero o falso</translation>
    </message>
    <message>
        <source>There are no true/false questions to show.</source>
        <translation>No hay preguntas de verdadero o falso que mostrar.</translation>
    </message>
    <message>
        <source>True False Question %1 of %2</source>
        <translation>Pregunta de verdadero o falso %1 de %2</translation>
    </message>
    <message>
        <source>Click here to go a web page with more information on the question.</source>
        <translation>Haz clic aquí para ir a una página web con más información sobre la pregunta.</translation>
    </message>
    <message>
        <source>&amp;Show score</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Ver puntuación</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Afirmación</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>&amp;More information</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>&amp;Más información</translation>
    </message>
    <message>
        <source>Show &amp;Picture</source>
        <extracomment>A button of a fixed designed width: keep the text about as short as the English.</extracomment>
        <translation>Ver &amp;imagen</translation>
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
        <translation>no hay . donde se esperaba uno. Hay que rehacer el archivo de preguntas.</translation>
    </message>
    <message>
        <source>No answer %1. for choice question%2 in the file.</source>
        <translation>Falta la respuesta %1. en la pregunta de elección%2 del archivo.</translation>
    </message>
    <message>
        <source>Choice question%1 has fewer than two answers.</source>
        <translation>La pregunta de elección%1 tiene menos de dos respuestas.</translation>
    </message>
    <message>
        <source>The right answers of choice question%1 name &quot;%2&quot;, which is no answer.</source>
        <translation>Las respuestas correctas de la pregunta de elección%1 nombran «%2», que no es ninguna respuesta.</translation>
    </message>
    <message>
        <source>Mistake in question file. No right answer indicated for choice question%1</source>
        <translation>Error en el archivo de preguntas. No se indica ninguna respuesta correcta en la pregunta de elección%1</translation>
    </message>
    <message>
        <source>There are more than %1 choice questions in the file; only the first %1 are used.</source>
        <translation>El archivo tiene más de %1 preguntas de elección; solo se usan las primeras %1.</translation>
    </message>
    <message>
        <source>Question number%1 is outside 1 to %2; the question is left out.</source>
        <translation>El número de pregunta%1 está fuera de 1 a %2; se omite la pregunta.</translation>
    </message>
    <message>
        <source>The question file ends inside question%1; the question is left out.</source>
        <translation>El archivo de preguntas termina dentro de la pregunta%1; se omite la pregunta.</translation>
    </message>
</context>
<context>
    <name>quizfile::EssaySection</name>
    <message>
        <source>error in file</source>
        <translation>error en el archivo</translation>
    </message>
</context>
<context>
    <name>quizfile::FillInBlankSection</name>
    <message>
        <source>error in file</source>
        <translation>error en el archivo</translation>
    </message>
    <message>
        <source>no . where one expected. Question file must be redone</source>
        <translation>no hay . donde se esperaba uno. Hay que rehacer el archivo de preguntas</translation>
    </message>
    <message>
        <source>No answer for a question in the file.</source>
        <translation>Falta la respuesta de una pregunta del archivo.</translation>
    </message>
    <message>
        <source>Error in question file.</source>
        <translation>Error en el archivo de preguntas.</translation>
    </message>
</context>
<context>
    <name>quizfile::GiftReader</name>
    <message>
        <source>its answer block holds no answer</source>
        <translation>su bloque de respuesta no contiene ninguna respuesta</translation>
    </message>
    <message>
        <source>its title is never closed</source>
        <translation>su título no se cierra nunca</translation>
    </message>
    <message>
        <source>its answer block is never closed</source>
        <translation>su bloque de respuesta no se cierra nunca</translation>
    </message>
    <message>
        <source>its answers are embedded in the text (a cloze question), which a quiz cannot keep</source>
        <translation>sus respuestas están incrustadas en el texto (una pregunta cloze), lo que un cuestionario no puede conservar</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; before its first answer was dropped</source>
        <extracomment>%1 is the text that stood before the first &quot;~&quot; or &quot;=&quot; of the answer block.</extracomment>
        <translation>se descartó el texto «%1» antes de su primera respuesta</translation>
    </message>
    <message>
        <source>questions seem to run together here; a blank line ends each question</source>
        <translation>aquí las preguntas parecen ir juntas; una línea en blanco termina cada pregunta</translation>
    </message>
    <message>
        <source>it holds more than one answer block, which a quiz cannot keep</source>
        <translation>contiene más de un bloque de respuestas, lo que un cuestionario no puede conservar</translation>
    </message>
</context>
<context>
    <name>quizfile::GiftReport</name>
    <message>
        <source>Dropped: %1 title.</source>
        <translation>Descartado: %1 título.</translation>
    </message>
    <message>
        <source>Dropped: %1 titles.</source>
        <translation>Descartados: %1 títulos.</translation>
    </message>
    <message>
        <source>Dropped: %1 feedback text.</source>
        <translation>Descartado: %1 texto de retroalimentación.</translation>
    </message>
    <message>
        <source>Dropped: %1 feedback texts.</source>
        <translation>Descartados: %1 textos de retroalimentación.</translation>
    </message>
    <message>
        <source>Dropped: %1 answer weight.</source>
        <translation>Descartado: %1 peso de respuesta.</translation>
    </message>
    <message>
        <source>Dropped: %1 answer weights.</source>
        <translation>Descartados: %1 pesos de respuesta.</translation>
    </message>
    <message>
        <source>Dropped: %1 further accepted answer.</source>
        <translation>Descartada: %1 respuesta aceptada adicional.</translation>
    </message>
    <message>
        <source>Dropped: %1 further accepted answers.</source>
        <translation>Descartadas: %1 respuestas aceptadas adicionales.</translation>
    </message>
    <message>
        <source>Dropped: %1 matching distractor.</source>
        <translation>Descartado: %1 distractor de relacionar.</translation>
    </message>
    <message>
        <source>Dropped: %1 matching distractors.</source>
        <translation>Descartados: %1 distractores de relacionar.</translation>
    </message>
    <message>
        <source>Dropped: %1 matching question text.</source>
        <translation>Descartado: %1 texto de pregunta de relacionar.</translation>
    </message>
    <message>
        <source>Dropped: %1 matching question texts.</source>
        <translation>Descartados: %1 textos de preguntas de relacionar.</translation>
    </message>
    <message>
        <source>Dropped: %1 category line.</source>
        <translation>Descartada: %1 línea de categoría.</translation>
    </message>
    <message>
        <source>Dropped: %1 category lines.</source>
        <translation>Descartadas: %1 líneas de categoría.</translation>
    </message>
    <message>
        <source>Dropped: %1 more-information page.</source>
        <translation>Descartada: %1 página de más información.</translation>
    </message>
    <message>
        <source>Dropped: %1 more-information pages.</source>
        <translation>Descartadas: %1 páginas de más información.</translation>
    </message>
    <message>
        <source>Dropped: %1 media file.</source>
        <translation>Descartado: %1 archivo multimedia.</translation>
    </message>
    <message>
        <source>Dropped: %1 media files.</source>
        <translation>Descartados: %1 archivos multimedia.</translation>
    </message>
    <message>
        <source>its text holds a section marker or &quot;|end|&quot;, which would break the quiz</source>
        <translation>su texto contiene un marcador de sección o «|end|», que estropearía el cuestionario</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; left out: %3.</source>
        <translation>Línea %1: se omite «%2»: %3.</translation>
    </message>
    <message>
        <source>the quiz already holds %1 %2 questions, the most it can hold</source>
        <extracomment>%1 is the count, %2 the kind of question, e.g. &quot;true/false&quot;.</extracomment>
        <translation>el cuestionario ya tiene %1 preguntas %2, el máximo que puede tener</translation>
    </message>
    <message>
        <source>true/false</source>
        <translation>de verdadero o falso</translation>
    </message>
    <message>
        <source>essay</source>
        <translation>de respuesta abierta</translation>
    </message>
    <message>
        <source>a numerical question has no form in a Brightquill quiz</source>
        <translation>una pregunta numérica no tiene forma en un cuestionario de Brightquill</translation>
    </message>
    <message>
        <source>a description without an answer block has no form in a Brightquill quiz</source>
        <translation>una descripción sin bloque de respuesta no tiene forma en un cuestionario de Brightquill</translation>
    </message>
    <message>
        <source>a multiple-choice question here has exactly three answers, this one has %1</source>
        <translation>aquí una pregunta de opción múltiple tiene exactamente tres respuestas y esta tiene %1</translation>
    </message>
    <message>
        <source>a multiple-choice question here has exactly one right answer, this one has %1</source>
        <translation>aquí una pregunta de opción múltiple tiene exactamente una respuesta correcta y esta tiene %1</translation>
    </message>
    <message>
        <source>multiple choice</source>
        <translation>de opción múltiple</translation>
    </message>
    <message>
        <source>none of its answers is fully right</source>
        <translation>ninguna de sus respuestas es totalmente correcta</translation>
    </message>
    <message>
        <source>its accepted answer holds a square bracket, which a quiz cannot keep in an answer</source>
        <translation>su respuesta aceptada contiene un corchete, que un cuestionario no puede guardar en una respuesta</translation>
    </message>
    <message>
        <source>fill in the blank</source>
        <translation>de completar espacios</translation>
    </message>
    <message>
        <source>the quiz already holds its one matching section</source>
        <translation>el cuestionario ya tiene su única sección de relacionar</translation>
    </message>
    <message>
        <source>it has no pair with a question side</source>
        <translation>no tiene ninguna pareja con lado de pregunta</translation>
    </message>
    <message>
        <source>a matching section holds at most %1 pairs, this question has %2</source>
        <translation>una sección de relacionar tiene como máximo %1 parejas y esta pregunta tiene %2</translation>
    </message>
    <message>
        <source>%1 question %2%3 left out: %4.</source>
        <extracomment>%1 is the kind of question, e.g. &quot;Multiple choice&quot;, %2 its number, %3 its first words with a blank before them (or nothing), %4 the reason.</extracomment>
        <translation>Se omite la pregunta %1 %2%3: %4.</translation>
    </message>
    <message>
        <source>The %1 section could not be read: %2</source>
        <translation>No se pudo leer la sección %1: %2</translation>
    </message>
    <message>
        <source>it is broken.</source>
        <translation>está dañada.</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation>de opción múltiple</translation>
    </message>
    <message>
        <source>it has no text</source>
        <translation>no tiene texto</translation>
    </message>
    <message>
        <source>it has no right answer</source>
        <translation>no tiene ninguna respuesta correcta</translation>
    </message>
    <message>
        <source>True/false</source>
        <translation>de verdadero o falso</translation>
    </message>
    <message>
        <source>it has no answer</source>
        <translation>no tiene respuesta</translation>
    </message>
    <message>
        <source>Fill in the blank</source>
        <translation>de completar espacios</translation>
    </message>
    <message>
        <source>it has no accepted answer</source>
        <translation>no tiene ninguna respuesta aceptada</translation>
    </message>
    <message>
        <source>Essay</source>
        <translation>de respuesta abierta</translation>
    </message>
    <message>
        <source>matching</source>
        <translation>de relacionar</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>de relacionar</translation>
    </message>
    <message>
        <source>its term is empty</source>
        <translation>su término está vacío</translation>
    </message>
    <message>
        <source>its definition is empty</source>
        <translation>su definición está vacía</translation>
    </message>
    <message>
        <source>The quiz %1 holds no question.</source>
        <translation>El cuestionario %1 no contiene ninguna pregunta.</translation>
    </message>
    <message>
        <source>a multiple-response question (several weighted right answers) has no form in a Brightquill quiz</source>
        <translation>una pregunta de respuesta múltiple (varias respuestas correctas ponderadas) no tiene forma en un cuestionario de Brightquill</translation>
    </message>
    <message>
        <source>%1 essay</source>
        <translation>%1 abiertas</translation>
    </message>
    <message>
        <source>%1 fill in the blank</source>
        <translation>%1 de completar espacios</translation>
    </message>
    <message>
        <source>Carried over: %1.</source>
        <extracomment>%1 lists each kind&apos;s count, e.g. &quot;5 multiple choice, 2 true/false&quot;.</extracomment>
        <translation>Convertidas: %1.</translation>
    </message>
    <message>
        <source>%1 matching</source>
        <translation>%1 de relacionar</translation>
    </message>
    <message>
        <source>%1 multiple choice</source>
        <translation>%1 de opción múltiple</translation>
    </message>
    <message>
        <source>%1 true/false</source>
        <translation>%1 de verdadero o falso</translation>
    </message>
    <message>
        <source>a choice question here has two to ten answers, this one has %1</source>
        <translation>una pregunta de elección tiene aquí de dos a diez respuestas, esta tiene %1</translation>
    </message>
    <message>
        <source>a choice question here has a right answer, this one has none</source>
        <translation>una pregunta de elección tiene aquí una respuesta correcta, esta no tiene ninguna</translation>
    </message>
    <message>
        <source>choice</source>
        <translation>de elección</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Pregunta de elección</translation>
    </message>
    <message>
        <source>%1 choice</source>
        <translation>%1 de elección</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot;: %3.</source>
        <extracomment>%1 is the line, %2 the question&apos;s title or first words, %3 what was passed over.</extracomment>
        <translation>Línea %1: «%2»: %3.</translation>
    </message>
    <message>
        <source>Dropped: %1 image of HTML text.</source>
        <translation>Descartada: %1 imagen de texto HTML.</translation>
    </message>
    <message>
        <source>Dropped: %1 images of HTML text.</source>
        <translation>Descartadas: %1 imágenes de texto HTML.</translation>
    </message>
    <message>
        <source>Dropped: %1 link of HTML text.</source>
        <translation>Descartado: %1 enlace de texto HTML.</translation>
    </message>
    <message>
        <source>Dropped: %1 links of HTML text.</source>
        <translation>Descartados: %1 enlaces de texto HTML.</translation>
    </message>
    <message>
        <source>The settings section (time limit, shuffling, pass mark) is left out: GIFT has no place for it.</source>
        <translation>La sección de configuración (límite de tiempo, orden aleatorio, nota de aprobado) se omite: GIFT no tiene lugar para ella.</translation>
    </message>
</context>
<context>
    <name>quizfile::LineReader</name>
    <message>
        <source>No file name was given</source>
        <translation>No se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
    <message>
        <source>The quiz file is %1.%2 MB, larger than the %3 MB a quiz may have</source>
        <translation>El archivo del cuestionario ocupa %1,%2 MB, más de los %3 MB que puede tener un cuestionario</translation>
    </message>
    <message>
        <source>There is not enough memory to read the quiz</source>
        <translation>No hay memoria suficiente para leer el cuestionario</translation>
    </message>
    <message>
        <source>Cannot open the quiz file %1: %2.</source>
        <translation>No se puede abrir el archivo de cuestionario %1: %2.</translation>
    </message>
</context>
<context>
    <name>quizfile::MatchingSection</name>
    <message>
        <source>Error in file. Read in too many terms.</source>
        <translation>Error en el archivo. Se han leído demasiados términos.</translation>
    </message>
    <message>
        <source>There are no terms in the matching section of this quiz.</source>
        <translation>La sección de relacionar de este cuestionario no tiene ningún término.</translation>
    </message>
</context>
<context>
    <name>quizfile::MessageSink</name>
    <message>
        <source>... and %1 more messages for this quiz section.</source>
        <translation>... y %1 mensajes más de esta sección del cuestionario.</translation>
    </message>
</context>
<context>
    <name>quizfile::MultipleChoiceSection</name>
    <message>
        <source>no . where one expected. Question file must be redone.</source>
        <translation>no hay . donde se esperaba uno. Hay que rehacer el archivo de preguntas.</translation>
    </message>
    <message>
        <source>Mistake in question file. No right answer indicated for question %1</source>
        <translation>Error en el archivo de preguntas. No se indica la respuesta correcta de la pregunta %1</translation>
    </message>
    <message>
        <source>No answer %1. for a question in the file.</source>
        <translation>No hay respuesta %1. en una pregunta del archivo.</translation>
    </message>
    <message>
        <source>Question number%1 is outside 1 to %2; the question is left out.</source>
        <translation>El número de pregunta%1 está fuera de 1 a %2; se omite la pregunta.</translation>
    </message>
    <message>
        <source>The question file ends inside question%1; the question is left out.</source>
        <translation>El archivo de preguntas termina dentro de la pregunta%1; se omite la pregunta.</translation>
    </message>
    <message>
        <source>There are more than %1 multiple-choice questions in the file; only the first %1 are used.</source>
        <translation>El archivo tiene más de %1 preguntas de opción múltiple; solo se usan las %1 primeras.</translation>
    </message>
</context>
<context>
    <name>quizfile::QuizResults</name>
    <message>
        <source>Multiple choice</source>
        <translation>Opción múltiple</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Relacionar</translation>
    </message>
    <message>
        <source>Essay</source>
        <translation>Pregunta abierta</translation>
    </message>
    <message>
        <source>True or false</source>
        <translation>Verdadero o falso</translation>
    </message>
    <message>
        <source>Fill in the blank</source>
        <translation>Completar espacios</translation>
    </message>
    <message>
        <source>it is not a Brightquill results file</source>
        <translation>no es un archivo de resultados de Brightquill</translation>
    </message>
    <message>
        <source>it was written in a results format this program does not know</source>
        <translation>está escrito en un formato de resultados que este programa no conoce</translation>
    </message>
    <message>
        <source>its quiz or its answers are missing</source>
        <translation>faltan su cuestionario o sus respuestas</translation>
    </message>
    <message>
        <source>one of its answers is damaged</source>
        <translation>una de sus respuestas está dañada</translation>
    </message>
    <message>
        <source>%1 was skipped: %2.</source>
        <translation>Se omitió %1: %2.</translation>
    </message>
    <message>
        <source>Choice questions</source>
        <translation>Preguntas de elección</translation>
    </message>
</context>
<context>
    <name>quizfile::QuizSettings</name>
    <message>
        <source>A bar stands inside the settings section, which is taken as ended here: end it with a line &quot;|end|&quot;.</source>
        <translation>Hay una barra dentro de la sección de configuración, que se da por terminada aquí: termínela con una línea «|end|».</translation>
    </message>
    <message>
        <source>The file ends inside the settings section: end it with &quot;|end|&quot;.</source>
        <translation>El archivo termina dentro de la sección de configuración: termínela con «|end|».</translation>
    </message>
    <message>
        <source>This line is no setting: write a key, a colon and a value, as in &quot;time limit: 20&quot;.</source>
        <translation>Esta línea no es un ajuste: escriba una clave, dos puntos y un valor, como en «time limit: 20».</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;: the settings are time limit, shuffle questions, shuffle choices and pass mark.</source>
        <translation>Ajuste desconocido «%1»: los ajustes son time limit, shuffle questions, shuffle choices y pass mark.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is given again; the one at line %2 counts.</source>
        <translation>El ajuste «%1» aparece otra vez; cuenta el de la línea %2.</translation>
    </message>
    <message>
        <source>The time limit is a whole number of minutes from 1 to 600, not &quot;%1&quot;.</source>
        <translation>El límite de tiempo es un número entero de minutos de 1 a 600, no «%1».</translation>
    </message>
    <message>
        <source>The pass mark is a whole percentage from 0 to 100, not &quot;%1&quot;.</source>
        <translation>La nota de aprobado es un porcentaje entero de 0 a 100, no «%1».</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; takes yes or no, not &quot;%2&quot;.</source>
        <translation>El ajuste «%1» admite yes o no, no «%2».</translation>
    </message>
    <message>
        <source>This is a second settings section: only the one at line %1 counts, and this one is never read.</source>
        <translation>Esta es una segunda sección de configuración: solo cuenta la de la línea %1, y esta no se lee nunca.</translation>
    </message>
</context>
<context>
    <name>quizfile::TrueFalseSection</name>
    <message>
        <source>no . where one expected</source>
        <translation>no hay . donde se esperaba uno</translation>
    </message>
    <message>
        <source>Mistake in question file. No right answer indicated for this question.</source>
        <translation>Error en el archivo de preguntas. No se indica la respuesta correcta de esta pregunta.</translation>
    </message>
</context>
<context>
    <name>quizmake::CommandLine</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot check %1: %2</source>
        <translation>no se puede comprobar %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no GIFT question</source>
        <translation>%1 no contiene ninguna pregunta GIFT</translation>
    </message>
    <message>
        <source>--check needs exactly one quiz file</source>
        <translation>--check necesita exactamente un archivo de cuestionario</translation>
    </message>
    <message>
        <source>Brightquill Creator: write homework quizzes.</source>
        <translation>Brightquill Creator: escribe cuestionarios de tareas.</translation>
    </message>
    <message>
        <source>Run the Test command&apos;s checks on &lt;file&gt; and print what they report, then exit.</source>
        <extracomment>Keep the option names (--check) and the value names in angle brackets: the command line shows them so.</extracomment>
        <translation>Hace las revisiones del comando Comprobar sobre &lt;file&gt;, escribe lo que encuentran y termina.</translation>
    </message>
    <message>
        <source>With --check: print the report as one JSON object.</source>
        <translation>Con --check: escribe el informe como un único objeto JSON.</translation>
    </message>
    <message>
        <source>Convert the GIFT questions of &lt;gift&gt; into a quiz; the report goes to standard error.</source>
        <translation>Convierte las preguntas GIFT de &lt;gift&gt; en un cuestionario; el informe va a la salida de error estándar.</translation>
    </message>
    <message>
        <source>Convert the quiz &lt;quiz&gt; into GIFT questions; the report goes to standard error.</source>
        <translation>Convierte el cuestionario &lt;quiz&gt; en preguntas GIFT; el informe va a la salida de error estándar.</translation>
    </message>
    <message>
        <source>The quiz to load (.thq).</source>
        <translation>El cuestionario que se carga (.thq).</translation>
    </message>
    <message>
        <source>Write the quiz &lt;quiz&gt; as one web page that plays it in any browser; the report goes to standard error.</source>
        <translation>Escribe el cuestionario &lt;quiz&gt; como una página web que lo reproduce en cualquier navegador; el informe va a la salida de error estándar.</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --export-web: the page&apos;s file (the quiz&apos;s name with .html by default).</source>
        <translation type="vanished">Con --import-gift o --export-gift: escribe en &lt;out&gt; en lugar de en la salida estándar. Con --export-web: el archivo de la página (por defecto, el nombre del cuestionario con .html).</translation>
    </message>
    <message>
        <source>With --export-web: the page speaks &lt;lang&gt; (en, de, fr or es) only, instead of the browser&apos;s language.</source>
        <translation type="vanished">Con --export-web: la página habla solo &lt;lang&gt; (en, de, fr o es) en lugar del idioma del navegador.</translation>
    </message>
    <message>
        <source>--language must be one of: %1</source>
        <translation>--language debe ser uno de: %1</translation>
    </message>
    <message>
        <source>nothing carried over from %1</source>
        <translation>no se ha convertido nada de %1</translation>
    </message>
    <message>
        <source>Write the quiz &lt;quiz&gt; as a SCORM package for learning platforms (Moodle and the rest); the report goes to standard error.</source>
        <translation>Escribe el cuestionario &lt;quiz&gt; como paquete SCORM para plataformas de aprendizaje (Moodle y las demás); el informe va a la salida de error estándar.</translation>
    </message>
    <message>
        <source>With --export-scorm: the SCORM version, 1.2 (the default, which every platform imports) or 2004 (4th Edition).</source>
        <translation>Con --export-scorm: la versión de SCORM, 1.2 (la predeterminada, que toda plataforma importa) o 2004 (4th Edition).</translation>
    </message>
    <message>
        <source>With --export-scorm: the title the platform shows (the quiz&apos;s file name by default).</source>
        <translation>Con --export-scorm: el título que muestra la plataforma (de forma predeterminada, el nombre de archivo del cuestionario).</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --export-web: the page&apos;s file (the quiz&apos;s name with .html by default). With --export-scorm: the package&apos;s file (the quiz&apos;s name with .zip by default).</source>
        <translation type="vanished">Con --import-gift o --export-gift: escribe en &lt;out&gt; en lugar de la salida estándar. Con --export-web: el archivo de la página (de forma predeterminada, el nombre del cuestionario con .html). Con --export-scorm: el archivo del paquete (de forma predeterminada, el nombre del cuestionario con .zip).</translation>
    </message>
    <message>
        <source>With --export-web or --export-scorm: the page speaks &lt;lang&gt; (en, de, fr or es) only, instead of the browser&apos;s language.</source>
        <translation>Con --export-web o --export-scorm: la página habla solo &lt;lang&gt; (en, de, fr o es) en lugar del idioma del navegador.</translation>
    </message>
    <message>
        <source>--scorm must be 1.2 or 2004</source>
        <translation>--scorm debe ser 1.2 o 2004</translation>
    </message>
    <message>
        <source>Print the class results of the results files and folders given as &lt;file&gt; arguments; the report goes to standard error.</source>
        <translation>Mostrar los resultados de la clase de los archivos y carpetas de resultados dados como argumentos &lt;file&gt;; el informe va a la salida de error estándar.</translation>
    </message>
    <message>
        <source>With --results: also write the class table to &lt;out&gt; as CSV.</source>
        <translation>Con --results: escribir también la tabla de la clase en &lt;out&gt; como CSV.</translation>
    </message>
    <message>
        <source>no results file was read</source>
        <translation>no se leyó ningún archivo de resultados</translation>
    </message>
    <message>
        <source>%1 holds the results of the quiz most files are of; those of other versions are left out</source>
        <translation>%1 contiene los resultados del cuestionario al que pertenecen la mayoría de los archivos; los de otras versiones quedan fuera</translation>
    </message>
    <message>
        <source>--results needs results files or folders</source>
        <translation>--results necesita archivos o carpetas de resultados</translation>
    </message>
    <message>
        <source>Write the answer key of the quiz &lt;quiz&gt; as a PDF file, given with -o, on the locale&apos;s paper.</source>
        <translation>Escribe la plantilla de respuestas del cuestionario &lt;quiz&gt; como archivo PDF, indicado con -o, en el papel de la configuración regional.</translation>
    </message>
    <message>
        <source>Write a worksheet of the quiz &lt;quiz&gt; as a PDF file, given with -o, on the locale&apos;s paper.</source>
        <translation>Escribe una hoja de trabajo del cuestionario &lt;quiz&gt; como archivo PDF, indicado con -o, en el papel de la configuración regional.</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --print-answer-key or --print-worksheet: the PDF file to write.</source>
        <translation type="vanished">Con --import-gift o --export-gift: escribe en &lt;out&gt; en lugar de la salida estándar. Con --print-answer-key o --print-worksheet: el archivo PDF que se escribe.</translation>
    </message>
    <message>
        <source>%1 needs -o &lt;out&gt;, the PDF file to write</source>
        <translation>%1 necesita -o &lt;out&gt;, el archivo PDF que se escribe</translation>
    </message>
    <message>
        <source>%1 holds no question to print</source>
        <translation>%1 no contiene ninguna pregunta que imprimir</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --print-answer-key or --print-worksheet: the PDF file to write. With --export-web: the page&apos;s file (the quiz&apos;s name with .html by default).</source>
        <translation type="vanished">Con --import-gift o --export-gift: escribe en &lt;out&gt; en lugar de la salida estándar. Con --print-answer-key o --print-worksheet: el archivo PDF que se escribe. Con --export-web: el archivo de la página (por defecto, el nombre del cuestionario con .html).</translation>
    </message>
    <message>
        <source>With --import-gift or --export-gift: write to &lt;out&gt; instead of standard output. With --print-answer-key or --print-worksheet: the PDF file to write. With --export-web: the page&apos;s file (the quiz&apos;s name with .html by default). With --export-scorm: the package&apos;s file (the quiz&apos;s name with .zip by default).</source>
        <translation>Con --import-gift o --export-gift: escribe en &lt;out&gt; en lugar de la salida estándar. Con --print-answer-key o --print-worksheet: el archivo PDF que se escribe. Con --export-web: el archivo de la página (de forma predeterminada, el nombre del cuestionario con .html). Con --export-scorm: el archivo del paquete (de forma predeterminada, el nombre del cuestionario con .zip).</translation>
    </message>
    <message>
        <source>With --export-scorm: extra time for every student the package is given to, a percentage (25) or unlimited; the platform hands it to the page at launch.</source>
        <translation>Con --export-scorm: tiempo adicional para todos a quienes se da el paquete, un porcentaje (25) o unlimited; la plataforma se lo pasa a la página al lanzarla.</translation>
    </message>
    <message>
        <source>--extra-time takes a percentage from 0 to %1 or &quot;unlimited&quot;, not &quot;%2&quot;</source>
        <translation>--extra-time toma un porcentaje de 0 a %1 o «unlimited», no «%2»</translation>
    </message>
</context>
<context>
    <name>quizplay::CommandLine</name>
    <message>
        <source>Brightquill: answer the questions of a homework quiz.</source>
        <translation>Brightquill: contesta las preguntas de un cuestionario de tareas.</translation>
    </message>
    <message>
        <source>Print what the player reads from &lt;file&gt; as JSON, and exit.</source>
        <extracomment>Keep &lt;file&gt;: it names the option&apos;s value, &quot;file&quot;, shown beside it.</extracomment>
        <translation>Escribe en JSON lo que el reproductor lee de &lt;file&gt; y termina.</translation>
    </message>
    <message>
        <source>The quiz to open (.thq).</source>
        <translation>El cuestionario que se abre (.thq).</translation>
    </message>
    <message>
        <source>Give &lt;percent&gt; more time on a quiz with a time limit, or &quot;unlimited&quot;; this comes before extra-time in ~/.config/Brightquill/quizplay.conf, which comes before /etc/xdg/Brightquill/quizplay.conf.</source>
        <extracomment>Keep &lt;percent&gt; and &quot;unlimited&quot;: they are what the option takes.</extracomment>
        <translation>Dar &lt;percent&gt; más de tiempo en un cuestionario con límite de tiempo, o &quot;unlimited&quot; (ilimitado); tiene prioridad sobre extra-time en ~/.config/Brightquill/quizplay.conf, que a su vez la tiene sobre /etc/xdg/Brightquill/quizplay.conf.</translation>
    </message>
</context>
</TS>
