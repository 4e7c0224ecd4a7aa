// The picture formats Save image offers, and the one a file name asks for.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace kestrum {

enum class ImageFormat { kPng, kSvg, kJpeg };

// PNG and SVG, and JPEG when Qt's image writer has a plugin for it; in that order.
std::vector<ImageFormat> OfferedImageFormats();

// "PNG image (*.png)" and so on, as the save dialog lists it.
QString ImageFilter(ImageFormat format);
// The extension a name typed without one gets: "png", "svg", "jpg".
QString ImageSuffix(ImageFormat format);

// By the name's extension, in any case: .png, .svg, .jpg or .jpeg among the
// offered formats; PNG, the first, for a name without one. Empty for any
// other extension.
std::optional<ImageFormat> ImageFormatOfName(const QString& name);

}  // namespace kestrum
