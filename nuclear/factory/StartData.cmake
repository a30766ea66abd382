# The factory database: the committed SQL under nuclear/factory/ is run into a
# fresh SQLite file by a small builder program at build time, and the file is
# compiled into veltrano_core as the Qt resource ":/STARTDATA". The same SQL
# and the same SQLite always give the same bytes.

add_executable(veltrano_factorydb ${CMAKE_CURRENT_LIST_DIR}/BuildFactoryDatabase.cpp)
target_link_libraries(veltrano_factorydb PRIVATE veltrano_models Qt6::Core Qt6::Sql)
target_compile_options(veltrano_factorydb PRIVATE -Wall -Wextra -Wno-restrict)
set_target_properties(veltrano_factorydb PROPERTIES AUTOMOC OFF AUTORCC OFF)

set(startdata_dir ${CMAKE_CURRENT_BINARY_DIR}/startdata)
set(startdata_db ${startdata_dir}/STARTDATA.db)
set(startdata_qrc ${startdata_dir}/startdata.qrc)
set(startdata_cpp ${startdata_dir}/qrc_startdata.cpp)
file(GLOB startdata_sql CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.sql)
list(SORT startdata_sql)
file(MAKE_DIRECTORY ${startdata_dir})
file(CONFIGURE OUTPUT ${startdata_qrc} CONTENT
     "<RCC><qresource prefix=\"/\"><file alias=\"STARTDATA\">STARTDATA.db</file></qresource></RCC>\n")

# The builder is a Qt program that never frees its plugin loader's
# allocations; in a sanitizer build the leak report would fail the build.
add_custom_command(
  OUTPUT ${startdata_db}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:veltrano_factorydb> ${startdata_db} ${startdata_sql}
  DEPENDS veltrano_factorydb ${startdata_sql}
  COMMENT "Building the factory element database"
  VERBATIM)

# Format version 1 leaves out file times, so the generated source is the
# same on every build too.
add_custom_command(
  OUTPUT ${startdata_cpp}
  COMMAND $<TARGET_FILE:Qt6::rcc> --name startdata --no-compress --format-version 1
          -o ${startdata_cpp} ${startdata_qrc}
  DEPENDS ${startdata_db} ${startdata_qrc}
  WORKING_DIRECTORY ${startdata_dir}
  VERBATIM)
set_source_files_properties(${startdata_cpp} PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE)
target_sources(veltrano_core PRIVATE ${startdata_cpp})
