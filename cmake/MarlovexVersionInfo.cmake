# Version information for a Windows executable, from project(VERSION): what
# Explorer's Properties > Details shows, and what GetFileVersionInfoW reads.
#
#   marlovex_version_info_rc(OUT_VAR TARGET DESCRIPTION)
#       writes the resource script for TARGET's .exe and names it in OUT_VAR,
#       for a target whose own resource script includes it
#   marlovex_add_version_info(TARGET DESCRIPTION)
#       the same, compiled into TARGET as its only resource script
set(MARLOVEX_VERSION_INFO_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/version_info.rc.in)

function(marlovex_version_info_rc out_var target description)
  set(MARLOVEX_VI_INTERNAL_NAME ${target})
  set(MARLOVEX_VI_FILE_NAME ${target}.exe)
  set(MARLOVEX_VI_DESCRIPTION ${description})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/generated/${target}_version_info.rc)
  configure_file(${MARLOVEX_VERSION_INFO_TEMPLATE} ${rc} @ONLY)
  set(${out_var} ${rc} PARENT_SCOPE)
endfunction()

function(marlovex_add_version_info target description)
  marlovex_version_info_rc(rc ${target} "${description}")
  target_sources(${target} PRIVATE ${rc})
endfunction()
