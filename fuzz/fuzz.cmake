# Fuzz targets, each a test "fuzz:NAME" in every build: its seed corpus (fuzz/corpus/NAME,
# where found crashers go too) and a few thousand mutated inputs, the same on every run.
# With BOXWORK_LIBFUZZER (a clang build, scripts/fuzz NAME SECONDS) the same targets link
# libFuzzer instead, for long runs by hand.
set(FUZZ_MUTATIONS 3000 CACHE STRING "Mutated inputs each fuzz test tries")
set(FUZZ_LIBRARIES_store engine)
# The engine's own components only: clang 14 cannot build the game's coroutines with
# libFuzzer's coverage, and the loader and the script reader are the engine's.
set(FUZZ_LIBRARIES_scene engine)
set(FUZZ_LIBRARIES_playscript engine)
set(FUZZ_LIBRARIES_picture paint)
foreach(name picture store scene playscript)
  if(BOXWORK_LIBFUZZER)
    add_executable(fuzz_${name} fuzz/${name}.cpp)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${name} fuzz/${name}.cpp fuzz/driver.cpp fuzz/Mutator.cpp)
    add_test(NAME fuzz:${name} COMMAND fuzz_${name} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name} ${FUZZ_MUTATIONS})
  endif()
  target_link_libraries(fuzz_${name} PRIVATE ${FUZZ_LIBRARIES_${name}})
  target_compile_definitions(fuzz_${name} PRIVATE BOXWORK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endforeach()
