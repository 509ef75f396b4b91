find_program(RSVG_CONVERT rsvg-convert REQUIRED)

add_executable(convert_picture ${CMAKE_CURRENT_LIST_DIR}/convert_picture.cpp)
target_link_libraries(convert_picture PRIVATE Qt6::Gui)

set(ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(PICTURES ${PROJECT_BINARY_DIR}/pictures)

# Renders the drawing `source`, `zoom` times its own size, as `name`.png. For the `format` ppm that
# is converted in turn. Adds the result to the list `rendered`.
function(render source name format zoom)
  set(png ${PICTURES}/${name}.png)
  cmake_path(GET png PARENT_PATH folder)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --zoom ${zoom} --output ${png} ${ASSETS}/${source}
    DEPENDS ${ASSETS}/${source}
    VERBATIM)

  set(result ${PICTURES}/${name}.${format})
  if(NOT result STREQUAL png)
    add_custom_command(
      OUTPUT ${result}
      COMMAND convert_picture ${png} ${result}
      DEPENDS ${png} convert_picture
      VERBATIM)
  endif()
  set(rendered ${rendered} ${result} PARENT_SCOPE)
endfunction()

# Renders a folder of drawings numbered 00 to `last` into the folder `into`, where each is named by
# its number alone: 07-elk.svg becomes 07. The game finds a picture by its place in that series, so
# one drawing too many or too few stops the build.
function(render_folder folder last into format zoom)
  file(GLOB sources RELATIVE ${ASSETS} CONFIGURE_DEPENDS ${ASSETS}/${folder}/*.svg)
  foreach(index RANGE ${last})
    string(REGEX MATCH "..$" number 0${index})
    set(numbered ${sources})
    list(FILTER numbered INCLUDE REGEX "/${number}[^0-9]")
    list(LENGTH numbered count)
    if(count EQUAL 1)
      render(${numbered} ${into}/${number} ${format} ${zoom})
    elseif(count EQUAL 0)
      message(SEND_ERROR "Missing drawing: assets/${folder}/${number}-*.svg")
    else()
      list(JOIN numbered " and assets/" names)
      message(SEND_ERROR "Drawings with the same number: assets/${names}")
    endif()
    list(REMOVE_ITEM sources ${numbered})
  endforeach()
  foreach(stray IN LISTS sources)
    message(SEND_ERROR "Stray drawing, not numbered 00 to ${last}: assets/${stray}")
  endforeach()
  set(rendered ${rendered} PARENT_SCOPE)
endfunction()

# Compiles all pictures into `target`. The large ones are stored as raw pixels, which the program
# draws right where they lie.
function(add_pictures target)
  render_folder(levels 15 levels ppm 1)
  render_folder(cells 12 cells png 1)
  render_folder(cells 12 cells-2x png 2)
  render(splash.svg splash ppm 1)
  render(icon.svg icon-16 png 0.5)
  render(icon.svg icon-32 png 1)
  qt_add_resources(${target} pictures
    PREFIX / BASE ${PICTURES} FILES ${rendered} OPTIONS --no-compress)
endfunction()
