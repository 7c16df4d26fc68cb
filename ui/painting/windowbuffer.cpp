// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painting/windowbuffer.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

// Gives the painter's target only when it is a raster `QImage` and one copied pixel lines up with
// one drawn pixel.
QImage *windowBuffer(const QPainter &painter)
{
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(engine->paintDevice());
    const QTransform &transform = painter.deviceTransform();
    // Translation only, by whole pixels. An offset of 3.5, a scale or a rotation yields null, as
    // do a scaled image, partial opacity and any blending other than source-over.
    const bool wholePixels = transform.type() <= QTransform::TxTranslate && transform.dx() == qRound(transform.dx())
                             && transform.dy() == qRound(transform.dy());
    if (!wholePixels || image->devicePixelRatio() != 1.0 || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return image;
}
