/*
 * Turns a saved quiz into a SCORM zip held in memory and, on request, writes that zip to disk.
 * BuildScormPackage has BuildWebPage render the quiz, names the launch page and the attachments in
 * a manifest, and feeds all of them to ZipWriter; ExportScormPackage adds the saving. Both SCORM
 * versions go through one manifest writer, and the names and namespaces that differ between them
 * sit in the Schema tables. Failures travel in the result: a missing package comes with a failure
 * text, and leftOut is passed on from the web page either way.
 */
#include "creator/scorm_package.h"

#include <zip.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>
#include <memory>
#include <vector>

#include "creator/web_export.h"
#include "platform/file_save.h"
#include "quizfile/gift/gift_mapping.h"

namespace creator {

namespace {

// The entries below repeat this context as a literal, because lupdate reads the source text and
// cannot follow a constant. The two must stay equal, or the lookup at run time finds no
// translation.
constexpr char kPageContext[] = "creator::ScormPage";

// The texts of the platform's part of the page (web/scorm.js).
const std::vector<WebPageText> kScormTexts = {
    {"lmsFinish", kPageContext, QT_TRANSLATE_NOOP("creator::ScormPage", "&Finish"), "main view button"},
    {"lmsFinishUnanswered", kPageContext,
     QT_TRANSLATE_NOOP("creator::ScormPage", "Questions not answered yet: %1. Do you want to finish anyway?"), nullptr},
    {"lmsFinished", kPageContext,
     QT_TRANSLATE_NOOP("creator::ScormPage", "Your answers and your score have gone to your learning platform."),
     nullptr},
    {"lmsCommitFailed", kPageContext,
     QT_TRANSLATE_NOOP("creator::ScormPage",
                       "Your learning platform did not take your answers just now. This browser keeps them, and "
                       "the page sends them again with your next answer."),
     nullptr},
    {"lmsEssaysTooLong", kPageContext,
     QT_TRANSLATE_NOOP("creator::ScormPage",
                       "Your essays are too long for your learning platform to keep for your next visit. This "
                       "browser keeps them as a draft; print them or paste them to the clipboard to be safe."),
     nullptr},
};

// The context must match the one in the QT_TRANSLATE_NOOP marks at the calls; otherwise Qt falls
// back to the source text.
QString Translate(const char* source) { return QCoreApplication::translate("creator::ScormExport", source); }

// Gives a null string when the resource cannot be opened, so a wrong path shows up as an empty
// script or style and not as an error.
QString ResourceText(const char* path) {
  QFile file(QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

// An XML ID: a letter first, then the quiz's own hash.
QString PackageIdentifier(const QString& quizPath) {
  QFile file(quizPath);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // A quiz that cannot be opened adds nothing, and the identifier is then the hash of no bytes,
  // the same for every such path.
  if (file.open(QIODevice::ReadOnly)) hash.addData(&file);
  // SHA-256 gives 64 hex digits, of which the first 16 are kept. The identifier follows the
  // content and not the path: a renamed copy keeps it, an edited quiz gets another. The fixed
  // prefix is needed because a hex digit may be a number, which cannot start an XML ID.
  return QStringLiteral("brightquill-") + QString::fromLatin1(hash.result().toHex().left(16));
}

// What the manifest spells differently in each SCORM version. The pointers refer to string
// literals, so nothing here needs freeing.
struct Schema {
  const char* contentPackaging;
  const char* schemaLocation;
  const char* schemaVersion;
  const char* scormTypeAttribute;
  const char* launchDataElement;
  // The adlcp pair must stay first: ScormManifest takes front() as the namespace of the launch
  // data element and of the SCORM type attribute.
  std::vector<std::pair<const char*, const char*>> prefixes;  // besides the default namespace
};

// Both tables are built on the first call and live until the program ends, so the reference may be
// kept.
const Schema& SchemaOf(ScormVersion version) {
  static const Schema kScorm12{"http://www.imsproject.org/xsd/imscp_rootv1p1p2",
                               "http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd "
                               "http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd "
                               "http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd",
                               "1.2",
                               "scormtype",
                               "datafromlms",
                               {{"adlcp", "http://www.adlnet.org/xsd/adlcp_rootv1p2"}}};
  static const Schema kScorm2004{"http://www.imsglobal.org/xsd/imscp_v1p1",
                                 "http://www.imsglobal.org/xsd/imscp_v1p1 imscp_v1p1.xsd "
                                 "http://www.adlnet.org/xsd/adlcp_v1p3 adlcp_v1p3.xsd "
                                 "http://www.adlnet.org/xsd/adlseq_v1p3 adlseq_v1p3.xsd "
                                 "http://www.adlnet.org/xsd/adlnav_v1p3 adlnav_v1p3.xsd "
                                 "http://www.imsglobal.org/xsd/imsss imsss_v1p0.xsd",
                                 "2004 4th Edition",
                                 "scormType",
                                 "dataFromLMS",
                                 {{"adlcp", "http://www.adlnet.org/xsd/adlcp_v1p3"},
                                  {"adlseq", "http://www.adlnet.org/xsd/adlseq_v1p3"},
                                  {"adlnav", "http://www.adlnet.org/xsd/adlnav_v1p3"},
                                  {"imsss", "http://www.imsglobal.org/xsd/imsss"}}};
  return version == ScormVersion::Scorm12 ? kScorm12 : kScorm2004;
}

// The zip, made in memory by libzip; the bytes stay alive until it closes.
class ZipWriter {
 public:
  // Starts from an empty growing buffer, and ZIP_TRUNCATE makes libzip treat it as a new archive.
  // Each step runs only when the one before it worked; after a failure archive_ stays null, which
  // add() and finish() test.
  ZipWriter() {
    zip_error_init(&error_);
    source_ = zip_source_buffer_create(nullptr, 0, 0, &error_);
    if (source_) archive_ = zip_open_from_source(source_, ZIP_TRUNCATE, &error_);
    // An opened archive takes over the caller's reference to the source and drops it on closing.
    // The extra reference keeps the buffer alive so that finish() can read the zip out of it.
    if (archive_) zip_source_keep(source_);
  }
  // The archive goes first, giving up its own reference, then the writer's. When opening failed no
  // extra reference was taken, and the single free still balances the creation. After a finished
  // zip archive_ is null and only the source is left to release.
  ~ZipWriter() {
    if (archive_) zip_discard(archive_);
    if (source_) zip_source_free(source_);
    zip_error_fini(&error_);
  }
  // A copy would release the same libzip handles a second time.
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  bool add(const QString& name, QByteArray bytes) {
    if (!archive_) return false;
    // libzip reads an entry's data only when the archive is closed, so the bytes must outlive this
    // call. The last argument of zip_source_buffer, 0, leaves their ownership here.
    kept_.push_back(std::move(bytes));
    const QByteArray& data = kept_.back();
    zip_source_t* file = zip_source_buffer(archive_, data.constData(), data.size(), 0);
    if (!file) return false;
    // An entry of the same name is replaced, not doubled. On success the archive owns the file
    // source; on failure it still belongs to this method, which has to free it.
    if (zip_file_add(archive_, name.toUtf8().constData(), file, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(file);
      return false;
    }
    return true;
  }

  // The finished zip; nothing when libzip failed.
  std::optional<QByteArray> finish() {
    // Closing is the step that writes the entries into source_. If it fails the archive remains
    // open, and the destructor discards it.
    if (!archive_ || zip_close(archive_) < 0) return std::nullopt;
    // A successful zip_close has freed the archive; clearing the pointer keeps the destructor from
    // discarding it again and makes a later add() fail cleanly.
    archive_ = nullptr;
    if (zip_source_open(source_) < 0) return std::nullopt;
    QByteArray bytes;
    char buffer[65536];
    for (zip_int64_t n; (n = zip_source_read(source_, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    zip_source_close(source_);
    return bytes;
  }

  QString reason() const { return QString::fromUtf8(zip_error_strerror(const_cast<zip_error_t*>(&error_))); }

 private:
  zip_error_t error_;
  zip_source_t* source_ = nullptr;
  // Null when the archive could not be opened, and again once finish() has closed it.
  zip_t* archive_ = nullptr;
  std::vector<QByteArray> kept_;  // a std::vector of QByteArray keeps each one's data where it is
};

}  // namespace

// A missing package outranks everything else: with no package the entries in leftOut do not
// matter, while a package with even one entry there counts as converted in part.
int ScormExport::exitCode() const {
  if (!package) return quizfile::kConvertedNothing;
  return leftOut.isEmpty() ? quizfile::kConvertedAll : quizfile::kConvertedPart;
}

std::vector<WebPageText> ScormPageTexts() { return kScormTexts; }

// The match is exact, so "2004 " with a trailing blank gives nothing.
std::optional<ScormVersion> ScormVersionNamed(const QString& name) {
  if (name == u"1.2") return ScormVersion::Scorm12;
  if (name == u"2004") return ScormVersion::Scorm2004;
  return std::nullopt;
}

// Describes one organization with one item that points to one resource, the launch page.
// QXmlStreamWriter escapes the title and file names, so they are passed in as plain text.
QByteArray ScormManifest(ScormVersion version, const QString& identifier, const QString& title,
                         const QStringList& files, const QString& launchData) {
  const Schema& schema = SchemaOf(version);
  QByteArray xml;
  QXmlStreamWriter writer(&xml);
  writer.setAutoFormatting(true);
  writer.writeStartDocument();
  writer.writeStartElement(QStringLiteral("manifest"));
  writer.writeAttribute(QStringLiteral("identifier"), identifier);
  writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
  writer.writeDefaultNamespace(QLatin1String(schema.contentPackaging));
  // Declared on the root element so that later writes with these URIs use the known prefixes; for
  // an undeclared URI QXmlStreamWriter would make up a prefix of its own.
  for (const auto& [prefix, uri] : schema.prefixes) writer.writeNamespace(QLatin1String(uri), QLatin1String(prefix));
  const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
  writer.writeNamespace(xsi, QStringLiteral("xsi"));
  writer.writeAttribute(xsi, QStringLiteral("schemaLocation"), QLatin1String(schema.schemaLocation));

  writer.writeStartElement(QStringLiteral("metadata"));
  writer.writeTextElement(QStringLiteral("schema"), QStringLiteral("ADL SCORM"));
  writer.writeTextElement(QStringLiteral("schemaversion"), QLatin1String(schema.schemaVersion));
  writer.writeEndElement();

  writer.writeStartElement(QStringLiteral("organizations"));
  writer.writeAttribute(QStringLiteral("default"), QStringLiteral("organization"));
  writer.writeStartElement(QStringLiteral("organization"));
  writer.writeAttribute(QStringLiteral("identifier"), QStringLiteral("organization"));
  writer.writeTextElement(QStringLiteral("title"), title);
  writer.writeStartElement(QStringLiteral("item"));
  writer.writeAttribute(QStringLiteral("identifier"), QStringLiteral("quiz"));
  // Must equal the identifier of the resource written further down, which is how the item finds
  // its page.
  writer.writeAttribute(QStringLiteral("identifierref"), QStringLiteral("quiz-page"));
  writer.writeTextElement(QStringLiteral("title"), title);
  // Launch data such as "extra-time=25" becomes adlcp:datafromlms in 1.2 and adlcp:dataFromLMS in
  // 2004. It has to be written while the item is still open; when empty, the element is left out.
  if (!launchData.isEmpty())
    writer.writeTextElement(QLatin1String(schema.prefixes.front().second), QLatin1String(schema.launchDataElement),
                            launchData);
  writer.writeEndElement();  // item
  writer.writeEndElement();  // organization
  writer.writeEndElement();  // organizations

  const QString adlcp = QLatin1String(schema.prefixes.front().second);
  writer.writeStartElement(QStringLiteral("resources"));
  writer.writeStartElement(QStringLiteral("resource"));
  writer.writeAttribute(QStringLiteral("identifier"), QStringLiteral("quiz-page"));
  writer.writeAttribute(QStringLiteral("type"), QStringLiteral("webcontent"));
  writer.writeAttribute(adlcp, QLatin1String(schema.scormTypeAttribute), QStringLiteral("sco"));
  writer.writeAttribute(QStringLiteral("href"), QLatin1String(kScormLaunchFile));
  // The launch file is listed only if the caller put it into `files`; nothing is added here.
  for (const QString& file : files) {
    writer.writeEmptyElement(QStringLiteral("file"));
    writer.writeAttribute(QStringLiteral("href"), file);
  }
  writer.writeEndElement();  // resource
  writer.writeEndElement();  // resources
  writer.writeEndElement();  // manifest
  writer.writeEndDocument();
  return xml;
}

ScormExport BuildScormPackage(const QString& quizPath, const ScormOptions& options, const QString& dataFolder) {
  WebPageOptions page;
  page.language = options.language;
  page.title = options.title;
  // Attachments then come back in web.files, from which both the manifest's list and the zip
  // entries are made.
  page.mediaAsFiles = true;
  page.script = ResourceText(":/web/scorm.js");
  page.style = ResourceText(":/web/scorm.css");
  page.texts = kScormTexts;
  // The page gets the short version names that ScormVersionNamed accepts, not the manifest's "2004
  // 4th Edition".
  page.lms = {{QStringLiteral("version"),
               options.version == ScormVersion::Scorm12 ? QStringLiteral("1.2") : QStringLiteral("2004")}};
  const WebExport web = BuildWebPage(quizPath, page, dataFolder);
  ScormExport result;
  // Copied before the failure test, so that a failed export still reports what was left out.
  result.leftOut = web.leftOut;
  if (!web.page) {
    result.failure = web.failure;
    return result;
  }
  QStringList files{QLatin1String(kScormLaunchFile)};
  for (const WebFile& file : web.files) files.append(file.name);
  // Only the manifest gets this fallback, extension included; the page was handed options.title as
  // it is, even when empty.
  const QString title = options.title.isEmpty() ? QFileInfo(quizPath).fileName() : options.title;

  ZipWriter zip;
  // The page reads the launch data as it reads its own address's parameters.
  const QString launchData = options.extraTime.isEmpty() ? QString()
                                                         : QStringLiteral("extra-time=") + options.extraTime;
  bool added = zip.add(QStringLiteral("imsmanifest.xml"),
                       ScormManifest(options.version, PackageIdentifier(quizPath), title, files, launchData)) &&
               zip.add(QLatin1String(kScormLaunchFile), web.page->toUtf8());
  // After the first failure the remaining files are skipped, and finish() is not called either;
  // the destructor then discards the archive.
  for (const WebFile& file : web.files) added = added && zip.add(file.name, file.bytes);
  result.package = added ? zip.finish() : std::nullopt;
  if (!result.package)
    result.failure =
        Translate(QT_TRANSLATE_NOOP("creator::ScormExport", "cannot make the package: %1")).arg(zip.reason());
  return result;
}

ScormExport ExportScormPackage(const QString& quizPath, const QString& outPath, const ScormOptions& options,
                               const QString& dataFolder) {
  ScormExport result = BuildScormPackage(quizPath, options, dataFolder);
  // Without a package the failure text is already set, and `outPath` has not been touched.
  if (!result.package) return result;
  const platform::SaveResult saved = platform::SaveWholeFile(outPath, *result.package);
  if (!saved.ok) {
    // A package that could not be saved is dropped, so exitCode() reports that nothing was
    // converted.
    result.package.reset();
    // The two-argument arg() fills both places in one pass, so a "%2" inside the path is not taken
    // for a place to fill.
    result.failure =
        Translate(QT_TRANSLATE_NOOP("creator::ScormExport", "cannot write %1: %2")).arg(outPath, saved.reason);
  }
  return result;
}

}  // namespace creator
