# How everything in this project is compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wold-style-cast)
if(QORVEL_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# The lexer calls the host for every piece and every name, so calls between the libraries must be cheap.
add_compile_options(-fno-plt -fno-semantic-interposition)

if(QORVEL_SANITIZERS)
  add_compile_options(-fsanitize=${QORVEL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${QORVEL_SANITIZERS})
endif()

# Makes `target` one of the installed libraries, known to its users as Qorvel::`name`.
function(qorvel_shared_library target name headers)
  add_library(Qorvel::${name} ALIAS ${target})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${name} VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} INSTALL_RPATH $ORIGIN
    VERIFY_INTERFACE_HEADER_SETS ON)
  target_compile_features(${target} PUBLIC cxx_std_20)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${headers}/*.h)
  target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${headers} FILES ${files})
  # The tables are installed with the headers, but do not compile on their own.
  install(DIRECTORY ${headers}/ TYPE INCLUDE FILES_MATCHING PATTERN *.def)
endfunction()
