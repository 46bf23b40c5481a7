"""The drawing of Flipwright's pictures: raster and fonts, then one module per kind of
picture, and the writing of XPM and PNG files."""
