// The metafile module: Windows metafiles drawn by libwmf.

#include <memory>

#include "platform/modules.h"

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace platform {

namespace {

// A metafile may claim any size in its header; beyond this it is not a
// picture meant for a question window.
constexpr unsigned kMaxMetafileSide = 4096;
constexpr double kScreenDpi = 96.0;

struct WmfApiDeleter {
  void operator()(wmfAPI* api) const { wmf_api_destroy(api); }
};

// libwmf's picture device hands its PNG output to a sink piece by piece.
int CollectPng(void* context, char* buffer, int length) {
  static_cast<QByteArray*>(context)->append(buffer, length);
  return length;
}

// libwmf draws the metafile with its bundled gd and writes a PNG; its raw gd
// image could not be freed by us, the PNG it frees itself.
QImage RenderWithLibwmf(QByteArray& bytes) {
  wmfAPI_Options options{};
  options.function = wmf_gd_function;
  const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* rawApi = nullptr;
  if (wmf_api_create(&rawApi, flags, &options) != wmf_E_None) {
    if (rawApi) wmf_api_destroy(rawApi);
    return QImage();
  }
  std::unique_ptr<wmfAPI, WmfApiDeleter> api(rawApi);

  if (wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()) != wmf_E_None)
    return QImage();
  wmfD_Rect bbox{};
  if (wmf_scan(api.get(), 0, &bbox) != wmf_E_None) return QImage();
  unsigned width = 0, height = 0;
  if (wmf_display_size(api.get(), &width, &height, kScreenDpi, kScreenDpi) != wmf_E_None) return QImage();
  if (width == 0 || height == 0 || width > kMaxMetafileSide || height > kMaxMetafileSide) return QImage();

  wmf_gd_t* device = WMF_GD_GetData(api.get());
  if (!(device->flags & WMF_GD_SUPPORTS_PNG)) return QImage();
  QByteArray png;
  device->type = wmf_gd_png;
  device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
  device->sink.context = &png;
  device->sink.function = CollectPng;
  device->width = width;
  device->height = height;
  device->bbox = bbox;
  if (wmf_play(api.get(), 0, &bbox) != wmf_E_None) return QImage();
  return QImage::fromData(png, "PNG");
}

}  // namespace

class MetafilePlugin : public QObject, public MetafileModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID BRIGHTQUILL_METAFILE_MODULE_IID)
  Q_INTERFACES(platform::MetafileModule)
 public:
  QImage renderMetafile(QByteArray& bytes) override { return RenderWithLibwmf(bytes); }
};

}  // namespace platform

#include "metafile_module.moc"
