# The text part of the canvas system: FreeType fonts, glyph pages, font definitions.
find_package(Freetype REQUIRED)
# Public: the benchmark compares against FreeType itself.
target_link_libraries(korv_engine_canvas PUBLIC Freetype::Freetype)
# The manual sprite samples the animation system's curves.
target_link_libraries(korv_engine_canvas PUBLIC korv_engine_animation)

if(KORV_BUILD_TESTS)
  foreach(_comp font fontgl text)
    if(TARGET engine_canvas_${_comp}_tests)
      target_include_directories(engine_canvas_${_comp}_tests PRIVATE
        ${CMAKE_CURRENT_SOURCE_DIR}/../core/tests ${CMAKE_CURRENT_SOURCE_DIR}/../render/tests
        ${CMAKE_CURRENT_SOURCE_DIR}/tests)
      target_link_libraries(engine_canvas_${_comp}_tests PRIVATE Freetype::Freetype)
      target_compile_definitions(engine_canvas_${_comp}_tests PRIVATE KORV_OGRE_PLUGIN_DIR="${OGRE_PLUGIN_DIR}")
      korv_test_path(engine_canvas_${_comp}_tests KORV_DATA_DIR "${CMAKE_SOURCE_DIR}/data")
    endif()
  endforeach()
endif()

# Font definition scripts against arbitrary bytes.
korv_fuzzer(NAME engine_canvas_fontdef_fuzz SOURCES fuzz/FontDefinitionFuzz.cpp LIBS korv_engine_canvas
            CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/fontdef
            DICT ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fontdef.dict RUNS 5000)
