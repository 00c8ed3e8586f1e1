# The front end built a second time, with Emscripten's toolchain, into the page module: the script
# glue and the WebAssembly module that the bundle packer embeds into the host.
include(ExternalProject)

set(MG_EMSCRIPTEN_TOOLCHAIN /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(MG_UI_WASM_DIR ${CMAKE_BINARY_DIR}/ui_wasm)
set(MG_UI_GLUE ${MG_UI_WASM_DIR}/marrowgate_ui.js)
set(MG_UI_MODULE ${MG_UI_WASM_DIR}/marrowgate_ui.wasm)
# The page modules of the browser tests and the browser benchmarks.
set(MG_UI_E2E_GLUE ${MG_UI_WASM_DIR}/marrowgate_ui_e2e.js)
set(MG_UI_E2E_MODULE ${MG_UI_WASM_DIR}/marrowgate_ui_e2e.wasm)
set(MG_UI_BENCH_GLUE ${MG_UI_WASM_DIR}/marrowgate_ui_bench.js)
set(MG_UI_BENCH_MODULE ${MG_UI_WASM_DIR}/marrowgate_ui_bench.wasm)
# The page module of the browser backends' own test.
set(MG_UI_BATCH_GLUE ${MG_UI_WASM_DIR}/marrowgate_ui_batch.js)
set(MG_UI_BATCH_MODULE ${MG_UI_WASM_DIR}/marrowgate_ui_batch.wasm)
# Emscripten's optimiser needs Debian's acorn.
set(mg_em_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

ExternalProject_Add(ui_wasm
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/ui
  BINARY_DIR ${MG_UI_WASM_DIR}
  CMAKE_COMMAND ${mg_em_env} ${CMAKE_COMMAND}
  CMAKE_ARGS -G Ninja -DCMAKE_TOOLCHAIN_FILE=${MG_EMSCRIPTEN_TOOLCHAIN} -DCMAKE_BUILD_TYPE=MinSizeRel
  BUILD_COMMAND ${mg_em_env} ${CMAKE_COMMAND} --build ${MG_UI_WASM_DIR} -j 4
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${MG_UI_GLUE} ${MG_UI_MODULE} ${MG_UI_E2E_GLUE} ${MG_UI_E2E_MODULE}
                   ${MG_UI_BENCH_GLUE} ${MG_UI_BENCH_MODULE}
                   ${MG_UI_BATCH_GLUE} ${MG_UI_BATCH_MODULE})

# Where the bundle packer writes the generated source and the bootstrap page it filled in.
set(MG_BUNDLE_DIR ${CMAKE_BINARY_DIR}/bundle)
set(MG_BUNDLE_SOURCE ${MG_BUNDLE_DIR}/embedded_assets.cpp)
set(MG_BUNDLE_PAGE ${MG_BUNDLE_DIR}/index.html)
