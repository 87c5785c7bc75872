# The whole client, the runtime layer and the development server, linked once as one shared
# library for every test and fuzzing program: such a program then links only its own objects.
# The static archives stay on the programs' link lines after it for their include paths and
# definitions; as the shared library defines every symbol first, the linker takes nothing from
# them.
set(vorn_bundled
  platform_core platform_formats platform_net platform_storage platform_system platform_display
  platform_text platform_render platform_image platform_sound platform_movie_manifest
  platform_movie platform_tween platform_video
  core_context client devserver_lib vorn_cli vorn_app shield_pack_lib)
add_library(vorn_testing SHARED EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/Bundle.cpp)
list(TRANSFORM vorn_bundled REPLACE "(.+)" "$<TARGET_FILE:\\1>" OUTPUT_VARIABLE vorn_bundled_files)
target_link_libraries(vorn_testing
  PRIVATE -Wl,--whole-archive ${vorn_bundled_files} -Wl,--no-whole-archive ${vorn_bundled}
  INTERFACE ${vorn_bundled})

# vorn_use_movies(TARGET [folder...]): TARGET reads the built stand-in movies, with the fixtures of
# those folders of tests/ on its include path.
function(vorn_use_movies target)
  set(folders ${ARGN})
  if(folders)
    list(TRANSFORM folders PREPEND ${PROJECT_SOURCE_DIR}/tests/)
    target_include_directories(${target} PRIVATE ${folders})
  endif()
  target_compile_definitions(${target} PRIVATE VORN_ASSET_DIR="${VORN_ASSET_DIR}")
  add_dependencies(${target} movies)
endfunction()

# vorn_link_bundle(TARGET LIBS...): links TARGET with the shared library and with those of LIBS
# that it does not hold. The bundled archives come through the shared library, never on their own
# before it.
function(vorn_link_bundle target)
  set(libs ${ARGN})
  list(REMOVE_ITEM libs ${vorn_bundled})
  target_link_libraries(${target} PRIVATE vorn_testing ${libs})
endfunction()
