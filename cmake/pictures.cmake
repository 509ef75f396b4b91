find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(PICTURES ${PROJECT_BINARY_DIR}/pictures)

# Renders `source` as `name`.png, `zoom` times its own size, and adds that file to `rendered`.
function(render source name zoom)
  set(png ${PICTURES}/${name}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} --zoom ${zoom} --output ${png} ${ASSETS}/${source}
    DEPENDS ${ASSETS}/${source}
    COMMENT "Rendering ${name}.png"
    VERBATIM)
  set(rendered ${rendered} ${png} PARENT_SCOPE)
endfunction()

# Compiles every drawing under assets/ into `target`. A numbered drawing goes by its number alone:
# levels/07-elk.svg becomes the resource :/levels/07.png.
function(add_pictures target)
  file(GLOB drawings RELATIVE ${ASSETS} CONFIGURE_DEPENDS ${ASSETS}/cells/*.svg ${ASSETS}/levels/*.svg)
  foreach(source IN LISTS drawings ITEMS splash.svg)
    string(REGEX REPLACE "(-.*)?\\.svg$" "" name ${source})
    render(${source} ${name} 1)
  endforeach()
  render(icon.svg icon-16 0.5)
  render(icon.svg icon-32 1)
  qt_add_resources(${target} pictures PREFIX / BASE ${PICTURES} FILES ${rendered})
endfunction()
