// The pictures' data: the generated XPM files, each included once, here.
#include "pictures/pictures.h"

#include "pictures/exit_btn_glyph.xpm"
#include "pictures/exit_btn_glyph_150.xpm"
#include "pictures/exit_btn_glyph_200.xpm"
#include "pictures/main_form_icon_16.xpm"
#include "pictures/main_form_icon_24.xpm"
#include "pictures/main_form_icon_256.xpm"
#include "pictures/main_form_icon_32.xpm"
#include "pictures/main_form_icon_48.xpm"
#include "pictures/main_form_icon_64.xpm"
#include "pictures/open_btn_glyph.xpm"
#include "pictures/open_btn_glyph_150.xpm"
#include "pictures/open_btn_glyph_200.xpm"
#include "pictures/program_icon_picture.xpm"
#include "pictures/program_icon_picture_150.xpm"
#include "pictures/program_icon_picture_200.xpm"
#include "pictures/save_btn_glyph.xpm"
#include "pictures/save_btn_glyph_150.xpm"
#include "pictures/save_btn_glyph_200.xpm"

namespace flipwright::pictures {

// Wraps the included XPM arrays in the constants that the rest of the program takes its button,
// icon and program pictures from. The entries stay XPM text lines, the form DecodePicture takes,
// so damaged data shows only when a picture is decoded. Each ScaledPicture lists its unsuffixed
// drawing first, then _150, then _200; the place in the list alone tells them apart here, so keep
// that order.
const ScaledPicture OpenBtnGlyph{{XpmLines{open_btn_glyph_xpm}, XpmLines{open_btn_glyph_150_xpm},
                                  XpmLines{open_btn_glyph_200_xpm}}};
const ScaledPicture SaveBtnGlyph{{XpmLines{save_btn_glyph_xpm}, XpmLines{save_btn_glyph_150_xpm},
                                  XpmLines{save_btn_glyph_200_xpm}}};
const ScaledPicture ExitBtnGlyph{{XpmLines{exit_btn_glyph_xpm}, XpmLines{exit_btn_glyph_150_xpm},
                                  XpmLines{exit_btn_glyph_200_xpm}}};

// The number beside each entry is written by hand and must agree with the array it stands with, as
// nothing here compares the two. The 6 must follow the entries: a seventh would not compile, while
// a missing one would leave a value-initialised entry at the end.
const std::array<IconImage, 6> MainFormIcon{{
    {16, XpmLines{main_form_icon_16_xpm}},
    {24, XpmLines{main_form_icon_24_xpm}},
    {32, XpmLines{main_form_icon_32_xpm}},
    {48, XpmLines{main_form_icon_48_xpm}},
    {64, XpmLines{main_form_icon_64_xpm}},
    {256, XpmLines{main_form_icon_256_xpm}},
}};

const ScaledPicture ProgramIconPicture{{XpmLines{program_icon_picture_xpm},
                                        XpmLines{program_icon_picture_150_xpm},
                                        XpmLines{program_icon_picture_200_xpm}}};

}  // namespace flipwright::pictures
