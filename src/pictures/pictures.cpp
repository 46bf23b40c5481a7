// The pictures' data: the generated XPM files, each included once, here.
#include "pictures/pictures.h"

#include "pictures/exit_btn_glyph.xpm"
#include "pictures/main_form_icon_16.xpm"
#include "pictures/main_form_icon_256.xpm"
#include "pictures/main_form_icon_32.xpm"
#include "pictures/main_form_icon_48.xpm"
#include "pictures/open_btn_glyph.xpm"
#include "pictures/program_icon_picture.xpm"
#include "pictures/save_btn_glyph.xpm"

namespace flipwright::pictures {

const XpmLines OpenBtnGlyph{open_btn_glyph_xpm};
const XpmLines SaveBtnGlyph{save_btn_glyph_xpm};
const XpmLines ExitBtnGlyph{exit_btn_glyph_xpm};

const std::array<IconImage, 4> MainFormIcon{{
    {16, XpmLines{main_form_icon_16_xpm}},
    {32, XpmLines{main_form_icon_32_xpm}},
    {48, XpmLines{main_form_icon_48_xpm}},
    {256, XpmLines{main_form_icon_256_xpm}},
}};

const XpmLines ProgramIconPicture{program_icon_picture_xpm};

}  // namespace flipwright::pictures
