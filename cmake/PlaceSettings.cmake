# Places the shipped settings file in dist/ when it is not there yet. A file
# that is there is the user's, edited or not, and stays as it is; removing it
# brings the shipped one back at the next build.
#   cmake -DSOURCE=<korvo.ini> -DDESTINATION=<dist/korvo.ini> -P PlaceSettings.cmake
if(NOT EXISTS "${DESTINATION}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
