find_program(RSVG_CONVERT rsvg-convert REQUIRED)

add_executable(convert_picture ${CMAKE_CURRENT_LIST_DIR}/convert_picture.cpp)
target_link_libraries(convert_picture PRIVATE Qt6::Gui)

set(ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(PICTURES ${PROJECT_BINARY_DIR}/pictures)

# Renders the drawing `source`, `zoom` times its own size, as `name`.png. For the `format` ppm that
# is converted in turn. Adds the result to the list `rendered`.
function(render source name format zoom)
  set(png ${PICTURES}/${name}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} --zoom ${zoom} --output ${png} ${ASSETS}/${source}
    DEPENDS ${ASSETS}/${source}
    VERBATIM)

  set(result ${PICTURES}/${name}.${format})
  if(NOT result STREQUAL png)
    add_custom_command(
      OUTPUT ${result}
      COMMAND convert_picture ${png} ${result}
      DEPENDS ${png}
      VERBATIM)
  endif()
  set(rendered ${rendered} ${result} PARENT_SCOPE)
endfunction()

# Renders a folder of numbered drawings into the folder `into`, where each is named by its number
# alone: 07-elk.svg becomes 07.
function(render_folder folder into format zoom)
  file(GLOB sources RELATIVE ${ASSETS}/${folder} CONFIGURE_DEPENDS ${ASSETS}/${folder}/*.svg)
  foreach(source IN LISTS sources)
    string(REGEX MATCH "^[0-9]+" number ${source})
    render(${folder}/${source} ${into}/${number} ${format} ${zoom})
  endforeach()
  set(rendered ${rendered} PARENT_SCOPE)
endfunction()

# Compiles all pictures into `target`. The large ones are stored as raw pixels, which the program
# draws right where they lie.
function(add_pictures target)
  render_folder(levels levels ppm 1)
  render_folder(cells cells png 1)
  render_folder(cells cells-2x png 2)
  render(splash.svg splash ppm 1)
  render(icon.svg icon-16 png 0.5)
  render(icon.svg icon-32 png 1)
  qt_add_resources(${target} pictures
    PREFIX / BASE ${PICTURES} FILES ${rendered} OPTIONS --no-compress)
endfunction()
