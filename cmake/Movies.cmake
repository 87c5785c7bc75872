# Asset movies are packed from readable source folders by tools/movie-pack.
#
# A folder assets/dev/<path>/<stem>.movie/ (manifest.xml plus the files it names) becomes
# ${VORN_ASSET_DIR}/assets/<path>/<stem>${VORN_MOVIE_SUFFIX}, and assets/dev/package/<stem>.movie/
# becomes ${VORN_ASSET_DIR}/<stem>${VORN_MOVIE_SUFFIX}; built as part of `all` (target `movies`).
# VORN_ASSET_DIR is the package root, and a movie's resource path is "assets/<stem>.vmv", so
# the package, the resource server (which serves the same folder) and the client agree.

set(VORN_MOVIE_SUFFIX ".vmv" CACHE INTERNAL "File suffix of packed asset movies")

# vorn_pack_movie(SOURCE_DIR OUTPUT_FILE): a rule that packs one folder, rerun when the folder's
# files change. Use the output in a target of the same directory.
function(vorn_pack_movie source output)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${source}/*")
  add_custom_command(
    OUTPUT ${output}
    COMMAND movie-pack ${source} ${output}
    DEPENDS movie-pack ${inputs}
    COMMENT "Packing movie ${output}"
    VERBATIM)
endfunction()

# vorn_pack_movies(): packs every *.movie folder under assets/dev/ to the same path under the
# package's assets/ folder with the movie suffix, but the game movie of assets/dev/package/ into
# the package root and the scene folders' background movies under map/ (`map`) under their bare
# stem. The plain files of the subfolders (stand-in pictures, scene configurations) are copied
# as they are to the same path; the files at the top of assets/dev/ (this folder's notes, the
# development settings, the banned-word list) are not.
function(vorn_pack_movies)
  set(from "${PROJECT_SOURCE_DIR}/assets/dev")
  set(to "${VORN_ASSET_DIR}/assets")
  set(outputs)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE "${from}"
       "${from}/*")
  foreach(entry IN LISTS entries)
    if(entry MATCHES "\\.movie/")
      continue()
    endif()
    if(IS_DIRECTORY "${from}/${entry}")
      if(entry MATCHES "\\.movie$")
        string(REGEX REPLACE "\\.movie$" "" stem "${entry}")
        if(entry MATCHES "^package/")
          string(REGEX REPLACE "^package/" "" stem "${stem}")
          set(output "${VORN_ASSET_DIR}/${stem}${VORN_MOVIE_SUFFIX}")
        elseif(entry MATCHES "^map/(.*/)?map\\.movie$")
          set(output "${to}/${stem}")
        else()
          set(output "${to}/${stem}${VORN_MOVIE_SUFFIX}")
        endif()
        vorn_pack_movie("${from}/${entry}" "${output}")
        list(APPEND outputs "${output}")
      endif()
      continue()
    endif()
    if(NOT entry MATCHES "/")
      continue()
    endif()
    get_filename_component(folder "${to}/${entry}" DIRECTORY)
    add_custom_command(
      OUTPUT "${to}/${entry}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
      COMMAND ${CMAKE_COMMAND} -E copy "${from}/${entry}" "${to}/${entry}"
      DEPENDS "${from}/${entry}"
      COMMENT "Copying assets/${entry}"
      VERBATIM)
    list(APPEND outputs "${to}/${entry}")
  endforeach()
  add_custom_target(movies ALL DEPENDS ${outputs})
endfunction()

vorn_pack_movies()
