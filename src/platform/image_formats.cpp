/*
 * Holds the offered formats in one list, built anew on each call, and checks file names against
 * it, so a name cannot select a format the list leaves out.
 */
#include "platform/image_formats.h"

#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>

namespace kestrum {

std::vector<ImageFormat> OfferedImageFormats() {
  std::vector<ImageFormat> formats = {ImageFormat::kPng, ImageFormat::kSvg};
  if (QImageWriter::supportedImageFormats().contains("jpeg")) formats.push_back(ImageFormat::kJpeg);
  return formats;
}

QString ImageFilter(ImageFormat format) {
  switch (format) {
    case ImageFormat::kPng:
      return QStringLiteral("PNG image (*.png)");
    case ImageFormat::kSvg:
      return QStringLiteral("SVG image (*.svg)");
    case ImageFormat::kJpeg:
      // Leaves for the return after the switch, which gives every path a value; with no default
      // label, compilers can warn when a new format has no case.
      break;
  }
  return QStringLiteral("JPEG image (*.jpg *.jpeg)");
}

QString ImageSuffix(ImageFormat format) {
  switch (format) {
    case ImageFormat::kPng:
      return QStringLiteral("png");
    case ImageFormat::kSvg:
      return QStringLiteral("svg");
    case ImageFormat::kJpeg:
      break;
  }
  return QStringLiteral("jpg");
}

std::optional<ImageFormat> ImageFormatOfName(const QString& name) {
  // Only the part after the last dot counts: "plot.v2" has the suffix "v2" and so gives no format,
  // not PNG.
  const QString suffix = QFileInfo(name).suffix().toLower();
  std::optional<ImageFormat> format;
  if (suffix.isEmpty() || suffix == QLatin1String("png")) {
    format = ImageFormat::kPng;
  } else if (suffix == QLatin1String("svg")) {
    format = ImageFormat::kSvg;
  } else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
    format = ImageFormat::kJpeg;
  }
  const std::vector<ImageFormat> offered = OfferedImageFormats();
  // A .jpg name ends here when Qt cannot write JPEG.
  if (format && std::find(offered.begin(), offered.end(), *format) == offered.end()) return {};
  return format;
}

}  // namespace kestrum
