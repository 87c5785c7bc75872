# Asset movies are packed from readable source folders by tools/movie-pack.
#
# A folder assets/dev/<stem>.movie/ (manifest.xml plus the files it names) becomes
# ${VORN_ASSET_DIR}/assets/<stem>${VORN_MOVIE_SUFFIX}, and assets/dev/package/<stem>.movie/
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

# vorn_plain_files(PLACE OUTPUTS_VAR): the folder assets/dev/PLACE/ holds plain files (stand-in
# pictures, scene configurations), copied as they are to assets/PLACE/ at the same relative
# path. A *.movie folder among them is packed under its bare stem, as a scene folder's
# background movie `map`. The outputs are appended to OUTPUTS_VAR.
function(vorn_plain_files place outputs_var)
  set(from "${PROJECT_SOURCE_DIR}/assets/dev/${place}")
  set(to "${VORN_ASSET_DIR}/assets/${place}")
  set(outputs ${${outputs_var}})
  file(GLOB_RECURSE entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE "${from}"
       "${from}/*")
  foreach(entry IN LISTS entries)
    if(entry MATCHES "\\.movie/")
      continue()
    endif()
    if(IS_DIRECTORY "${from}/${entry}")
      if(entry MATCHES "\\.movie$")
        string(REGEX REPLACE "\\.movie$" "" stem "${entry}")
        vorn_pack_movie("${from}/${entry}" "${to}/${stem}")
        list(APPEND outputs "${to}/${stem}")
      endif()
      continue()
    endif()
    get_filename_component(folder "${to}/${entry}" DIRECTORY)
    add_custom_command(
      OUTPUT "${to}/${entry}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
      COMMAND ${CMAKE_COMMAND} -E copy "${from}/${entry}" "${to}/${entry}"
      DEPENDS "${from}/${entry}"
      COMMENT "Copying assets/${place}/${entry}"
      VERBATIM)
    list(APPEND outputs "${to}/${entry}")
  endforeach()
  set(${outputs_var} ${outputs} PARENT_SCOPE)
endfunction()

# vorn_pack_movies(): packs every assets/dev/*.movie folder into the package's assets/
# folder, every assets/dev/package/*.movie folder (the game movie) into the package root, and
# every assets/dev/mingpai_effect/*.movie folder (the effect movies) into assets/mingpai_effect/,
# every assets/dev/addons/*.movie folder (the add-on movies) into assets/addons/;
# the prompt icons of assets/dev/icons/process_tips/ go to assets/icons/process_tips/, and the
# figure strips, effects and portals of assets/dev/roles/ to the same folders under assets/roles/,
# the shared drama movie of assets/dev/drama/ to assets/drama/.
# The plain-file places are copied (vorn_plain_files): the scene folders and building pictures
# of map/ and the item pictures of icons/goods/.
function(vorn_pack_movies)
  set(outputs)
  foreach(place IN ITEMS "assets/dev|assets/" "assets/dev/package|"
                         "assets/dev/mingpai_effect|assets/mingpai_effect/"
                         "assets/dev/addons|assets/addons/"
                         "assets/dev/icons/process_tips|assets/icons/process_tips/"
                         "assets/dev/roles/screen/stand|assets/roles/screen/stand/"
                         "assets/dev/roles/screen/run|assets/roles/screen/run/"
                         "assets/dev/roles/screen/seat|assets/roles/screen/seat/"
                         "assets/dev/roles/effects|assets/roles/effects/"
                         "assets/dev/roles/portal|assets/roles/portal/"
                         "assets/dev/drama|assets/drama/")
    string(REPLACE "|" ";" parts "${place}")
    list(GET parts 0 from)
    list(LENGTH parts count)
    set(to "")
    if(count GREATER 1)
      list(GET parts 1 to)
    endif()
    file(GLOB candidates LIST_DIRECTORIES true CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/${from}/*.movie")
    foreach(dir IN LISTS candidates)
      if(IS_DIRECTORY "${dir}")
        get_filename_component(stem "${dir}" NAME_WLE)
        set(output "${VORN_ASSET_DIR}/${to}${stem}${VORN_MOVIE_SUFFIX}")
        vorn_pack_movie("${dir}" "${output}")
        list(APPEND outputs "${output}")
      endif()
    endforeach()
  endforeach()
  foreach(place IN ITEMS "map" "icons/goods")
    vorn_plain_files("${place}" outputs)
  endforeach()
  add_custom_target(movies ALL DEPENDS ${outputs})
endfunction()

vorn_pack_movies()
