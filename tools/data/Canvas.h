#pragma once
// Drawing surface of the art catalogues: a Cairo image surface with the helpers
// the interface pictures are made of (rounded and bevelled boxes, gradients,
// lettering from a font file as a path that can be filled and stroked), turned
// into an RGBA image for the encoder.

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/resources/TexWriter.h"

/// One stop of a gradient: position 0..1 and colour 0xRRGGBB with alpha 0..1.
struct ColourStop {
  double at = 0;
  uint32_t colour = 0;
  double alpha = 1.0;
};

class Canvas {
 public:
  /// A transparent surface of that size.
  Canvas(int32_t width, int32_t height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  /// The pixels, straight (not premultiplied) alpha.
  RgbaImage ToImage() const;

  // --- paint -----------------------------------------------------------------
  void SetColour(uint32_t colour, double alpha = 1.0);
  /// A linear gradient from (x0, y0) to (x1, y1) as the source.
  void SetGradient(double x0, double y0, double x1, double y1, std::initializer_list<ColourStop> stops);
  /// A radial gradient around (cx, cy) out to radius r as the source.
  void SetRadial(double cx, double cy, double r, std::initializer_list<ColourStop> stops);

  // --- paths -----------------------------------------------------------------
  void RoundedRect(double x, double y, double w, double h, double r);
  void Rect(double x, double y, double w, double h);

  // --- pixel-exact shapes ------------------------------------------------------
  /// Fills whole pixels x..x+w-1, y..y+h-1.
  void FillPixels(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour, double alpha = 1.0);
  /// A bevel of `depth` pixel rings inside the rectangle: top and left edges in
  /// `light`, bottom and right in `dark` (swap them for a sunken box).
  void Bevel(int32_t x, int32_t y, int32_t w, int32_t h, int32_t depth, uint32_t light, uint32_t dark,
             double alpha = 1.0);
  /// A one-pixel frame on the inside of the rectangle.
  void Frame(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour, double alpha = 1.0);

  // --- lettering ---------------------------------------------------------------
  /// Appends the outlines of `text` set in the font file at `size` pixels per em,
  /// its baseline starting at (x, y). False when the font does not load.
  bool TextPath(const std::string& face, double size, double x, double y, const std::string& text);
  /// Width of the text's advance in pixels (0 when the font does not load).
  static double TextWidth(const std::string& face, double size, const std::string& text);
  /// How many times a font file has been loaded so far (each is loaded once per
  /// thread, however many texts are lettered in it).
  static int64_t FontFileLoads();

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

/// The colour between two colours (t = 0 gives a, 1 gives b).
uint32_t MixColour(uint32_t a, uint32_t b, double t);
