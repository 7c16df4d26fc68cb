// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QImage;
class QPainter;

// The window buffer a painter draws on, where pixels can be copied from it
// and to it whole: a raster image, no scaling, whole-pixel offsets, plain
// opaque drawing. Null where the painter draws otherwise.
QImage *windowBuffer(const QPainter &painter);
