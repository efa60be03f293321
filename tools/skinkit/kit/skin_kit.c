/* The skin kit: reads a skin file of the program's own format and hands the
   style sheet made from it to the host, which applies it to every window of
   the application, those created later included.

   This code is packed into a library image that the program maps from memory
   and calls directly: it runs without any C library, keeps all its state in
   the image, and reaches the host only through the one import slot below.

   Skin file format: ASCII text, one item per line, "key value":
     namesmith-skin 1                  first line, exactly
     window #RRGGBB                    and likewise text, base, alternate,
                                       button, button-text, highlight,
                                       highlight-text, border, menu,
                                       disabled-text (the text of disabled
                                       controls on window, base, alternate
                                       and menu)
     radius N / border-width N / padding N   metrics in pixels, 0 to 99
   Every colour and metric must be present; other keys are ignored. */

#include <stddef.h>
#include <stdint.h>

/* The host's routine: applies a style sheet (length bytes of ASCII) to the
   whole application; non-zero on success. */
typedef int32_t (*SetStyleSheetRoutine)(const char *sheet, uint32_t length);

/* The import address table. The packer puts the reference to the imported
   name into slot 0 and the loader overwrites it with the host routine's
   32-bit address; slot 1 ends the table. Kept in initialised data so that it
   lies in the image's file content. */
__attribute__((used, section(".data.imports"))) uint32_t kit_imports[2] = {0xFFFFFFFFu, 0};

enum { kColourCount = 11, kMetricCount = 3, kSheetCapacity = 8192 };

struct Skin {
  uint32_t colour[kColourCount];
  int32_t metric[kMetricCount];
  uint32_t seen; /* one bit per colour and metric */
};

static char sheet[kSheetCapacity];

/* The style sheet, with placeholders: %0 to %9 are the colours in the order
   of ColourIndex and %d the disabled text, %r the radius, %b the border
   width, %p the padding and %q twice the padding.

   Disabled controls draw their text in the disabled colour (":disabled" is
   more specific than any plain type, so it wins over them); a disabled
   button loses its fill as well, so that it reads as greyed on any button
   colour. Check box and radio button marks are drawn by the host's style in
   the text colour of their state, and so are focus frames; a focused box
   takes the text colour as its border. Pages are documents with colours of their
   own: the page views keep white paper and black text under every skin. */
static const char kSheetTemplate[] =
    "QWidget{background-color:%0;color:%1;}"
    "QWidget:disabled{color:%d;}"
    "QLabel{background-color:transparent;}"
    "QMenuBar,QMenu{background-color:%9;color:%1;}"
    "QMenuBar::item:selected,QMenu::item:selected{background-color:%6;color:%7;}"
    "QMenuBar::item:disabled,QMenu::item:disabled{background-color:%9;color:%d;}"
    "QLineEdit,QTextEdit,QPlainTextEdit,QTextBrowser,QAbstractItemView,QComboBox,QSpinBox,QDateEdit{"
    "background-color:%2;color:%1;border:%bpx solid %8;border-radius:%rpx;"
    "selection-background-color:%6;selection-color:%7;}"
    "QLineEdit:disabled,QTextEdit:disabled,QPlainTextEdit:disabled,QAbstractItemView:disabled,"
    "QComboBox:disabled,QSpinBox:disabled,QDateEdit:disabled{color:%d;}"
    "QLineEdit:focus,QTextEdit:focus,QPlainTextEdit:focus,QAbstractItemView:focus,QComboBox:focus,"
    "QSpinBox:focus,QDateEdit:focus{border-color:%1;}"
    "QTextBrowser{background-color:#ffffff;color:#000000;}"
    "QComboBox{padding:0px 1px;}"
    "QAbstractItemView{alternate-background-color:%3;}"
    "QPushButton,QToolButton{background-color:%4;color:%5;border:%bpx solid %8;border-radius:%rpx;"
    "padding:%ppx %qpx;}"
    "QPushButton:hover,QToolButton:hover{background-color:%6;color:%7;}"
    "QPushButton:disabled,QToolButton:disabled{background-color:%0;color:%d;}"
    "QHeaderView::section{background-color:%4;color:%5;border:0px;border-right:%bpx solid %8;"
    "border-bottom:%bpx solid %8;padding:%ppx;}"
    "QTabBar::tab{background-color:%4;color:%5;padding:%ppx %qpx;}"
    "QTabBar::tab:selected{background-color:%6;color:%7;}"
    "QTabBar::tab:disabled{background-color:%0;color:%d;}"
    "QToolTip{background-color:%2;color:%1;border:1px solid %8;}";

static int SameText(const char *text, size_t length, const char *literal) {
  size_t i = 0;
  for (; i < length; ++i) {
    if (literal[i] == 0 || literal[i] != text[i]) return 0;
  }
  return literal[i] == 0;
}

static int ColourIndex(const char *key, size_t length) {
  if (SameText(key, length, "window")) return 0;
  if (SameText(key, length, "text")) return 1;
  if (SameText(key, length, "base")) return 2;
  if (SameText(key, length, "alternate")) return 3;
  if (SameText(key, length, "button")) return 4;
  if (SameText(key, length, "button-text")) return 5;
  if (SameText(key, length, "highlight")) return 6;
  if (SameText(key, length, "highlight-text")) return 7;
  if (SameText(key, length, "border")) return 8;
  if (SameText(key, length, "menu")) return 9;
  if (SameText(key, length, "disabled-text")) return 10;
  return -1;
}

static int MetricIndex(const char *key, size_t length) {
  if (SameText(key, length, "radius")) return 0;
  if (SameText(key, length, "border-width")) return 1;
  if (SameText(key, length, "padding")) return 2;
  return -1;
}

static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/* "#RRGGBB" -> 0xRRGGBB; -1 for anything else. */
static int64_t ParseColour(const char *value, size_t length) {
  if (length != 7 || value[0] != '#') return -1;
  int64_t colour = 0;
  for (size_t i = 1; i < 7; ++i) {
    const int digit = HexDigit(value[i]);
    if (digit < 0) return -1;
    colour = colour * 16 + digit;
  }
  return colour;
}

/* A number of one or two digits; -1 for anything else. */
static int32_t ParseMetric(const char *value, size_t length) {
  if (length == 0 || length > 2) return -1;
  int32_t number = 0;
  for (size_t i = 0; i < length; ++i) {
    if (value[i] < '0' || value[i] > '9') return -1;
    number = number * 10 + (value[i] - '0');
  }
  return number;
}

/* Reads the skin file; 0 when it is not one or lacks an item. */
static int ReadSkin(const char *data, size_t size, struct Skin *skin) {
  const char *end = data + size;
  const char *line = data;
  int first = 1;
  skin->seen = 0;
  while (line < end) {
    const char *stop = line;
    while (stop < end && *stop != '\n') ++stop;
    const char *line_end = stop;
    if (line_end > line && line_end[-1] == '\r') --line_end;
    if (first) {
      if (!SameText(line, (size_t)(line_end - line), "namesmith-skin 1")) return 0;
      first = 0;
    } else if (line_end > line) {
      const char *key_end = line;
      while (key_end < line_end && *key_end != ' ') ++key_end;
      const char *value = key_end;
      while (value < line_end && *value == ' ') ++value;
      const size_t key_length = (size_t)(key_end - line), value_length = (size_t)(line_end - value);
      const int colour = ColourIndex(line, key_length);
      const int metric = MetricIndex(line, key_length);
      if (colour >= 0) {
        const int64_t parsed = ParseColour(value, value_length);
        if (parsed < 0) return 0;
        skin->colour[colour] = (uint32_t)parsed;
        skin->seen |= 1u << colour;
      } else if (metric >= 0) {
        const int32_t parsed = ParseMetric(value, value_length);
        if (parsed < 0) return 0;
        skin->metric[metric] = parsed;
        skin->seen |= 1u << (kColourCount + metric);
      }
    }
    line = stop + 1;
  }
  return !first && skin->seen == (1u << (kColourCount + kMetricCount)) - 1;
}

struct Output {
  char *at;
  size_t used;
  int overflow;
};

static void PutChar(struct Output *out, char c) {
  if (out->used == kSheetCapacity) {
    out->overflow = 1;
    return;
  }
  out->at[out->used++] = c;
}

static void PutColour(struct Output *out, uint32_t colour) {
  PutChar(out, '#');
  for (int shift = 20; shift >= 0; shift -= 4) PutChar(out, "0123456789abcdef"[(colour >> shift) & 15]);
}

static void PutNumber(struct Output *out, int32_t number) {
  if (number >= 100) PutChar(out, (char)('0' + number / 100 % 10));
  if (number >= 10) PutChar(out, (char)('0' + number / 10 % 10));
  PutChar(out, (char)('0' + number % 10));
}

/* Fills the template; the length of the sheet, or 0 when it did not fit. */
static uint32_t BuildSheet(const struct Skin *skin) {
  struct Output out = {sheet, 0, 0};
  for (const char *p = kSheetTemplate; *p != 0; ++p) {
    if (*p != '%') {
      PutChar(&out, *p);
      continue;
    }
    const char code = *++p;
    if (code >= '0' && code <= '9') {
      PutColour(&out, skin->colour[code - '0']);
    } else if (code == 'd') {
      PutColour(&out, skin->colour[10]);
    } else if (code == 'r') {
      PutNumber(&out, skin->metric[0]);
    } else if (code == 'b') {
      PutNumber(&out, skin->metric[1]);
    } else if (code == 'p') {
      PutNumber(&out, skin->metric[2]);
    } else if (code == 'q') {
      PutNumber(&out, 2 * skin->metric[2]);
    }
  }
  return out.overflow ? 0 : (uint32_t)out.used;
}

/* The library's entry point: nothing to set up, so attach and detach
   always succeed. */
int32_t KitEntry(uint32_t module, uint32_t reason, uint32_t reserved) {
  (void)module;
  (void)reason;
  (void)reserved;
  return 1;
}

/* Applies the skin file of `size` bytes at address `data` to the whole
   application. Our skins carry no password and the three adjustments have no
   meaning for them: those arguments are accepted and ignored. Returns the
   host's result (non-zero when the style was applied), 0 for a file that is
   no complete skin. */
int32_t SkinH_AttachRes(uint32_t data, uint32_t size, uint32_t password, int32_t hue, int32_t saturation,
                        int32_t brightness) {
  (void)password;
  (void)hue;
  (void)saturation;
  (void)brightness;
  struct Skin skin;
  if (data == 0 || !ReadSkin((const char *)(uintptr_t)data, size, &skin)) return 0;
  const uint32_t length = BuildSheet(&skin);
  if (length == 0) return 0;
  const SetStyleSheetRoutine set_style_sheet = (SetStyleSheetRoutine)(uintptr_t)kit_imports[0];
  return set_style_sheet(sheet, length);
}
