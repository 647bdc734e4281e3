# Bundles node.mjs with ESBUILD, resolving the package by its name, in each of
# esbuild's formats: bundle/node.mjs (esm), bundle/node.cjs (cjs), bundle/node.js
# (iife).
cmake_minimum_required(VERSION 3.25)
foreach(format_file esm:mjs cjs:cjs iife:js)
  string(REPLACE ":" ";" format_file ${format_file})
  list(GET format_file 0 format)
  list(GET format_file 1 extension)
  execute_process(COMMAND ${ESBUILD} --bundle --log-level=warning --platform=node --format=${format} node.mjs
                          --outfile=bundle/node.${extension} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
