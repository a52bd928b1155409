# How everything is compiled, and the three kinds of target: layers, tools and programs.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
add_compile_definitions(QT_NO_KEYWORDS)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout on the machine share one cache. Set through the environment: the ccache
    # of Debian 12 takes no settings on its command line.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                    ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The flags of the client and of whatever links it.
add_library(client_flags INTERFACE)
if(TAVRIN_CHECKS)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(client_flags INTERFACE -O0 -g1 -fno-omit-frame-pointer ${sanitizers})
    target_compile_definitions(client_flags INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(client_flags INTERFACE ${sanitizers})
else()
    # GCC 12 reports overlaps inside std::string's own operator+ that do not exist, and, once it has inlined a
    # copied lambda, a weak reference's cell as used after it was freed. The sanitized build checks both for real.
    target_compile_options(client_flags INTERFACE -O2 -Wno-restrict -Wno-use-after-free)
endif()

# The baker and the practice gateway compile alike in every build, so the cache serves them all.
add_library(tool_flags INTERFACE)
target_compile_options(tool_flags INTERFACE -O1 -Wno-restrict)

# Every .cpp file under `folder` but the program's entry.
function(sources_in folder result)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Lets `target` and its users include `path` by its last name, and none of its neighbours.
# This is what keeps a layer from seeing the layers above it.
function(expose target path)
    get_filename_component(name ${path} NAME)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${path} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# A layer: a static library of every .cpp under `folder`, whose headers its users include as `name/...`.
function(layer name folder)
    sources_in(${folder} found)
    add_library(${name} STATIC ${found})
    expose(${name} ${folder})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
