# Copies the shipped settings file FROM to TO, unless there is one already: that one is the user's.

if(NOT EXISTS "${TO}")
  cmake_path(GET TO PARENT_PATH folder)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${FROM}" "${TO}")
endif()
