# The font for text drawn into pictures (the title, the status panel) and onto the contact
# sheet; included by every folder that needs it, whichever is read first.
set(PICTURE_FONT /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf CACHE FILEPATH
    "TrueType font for text drawn into pictures")
if(NOT EXISTS ${PICTURE_FONT})
  message(FATAL_ERROR "The picture font ${PICTURE_FONT} is missing: install fonts-ipafont-gothic")
endif()
