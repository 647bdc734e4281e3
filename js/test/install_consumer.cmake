# Packs the built package (PACKAGE_DIR) with NPM and installs the tarball, as a user
# would, into a fresh folder FOLDER/consumer holding the consumer's files of
# CONSUMER_DIR.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/packed)
execute_process(COMMAND ${NPM} pack ${PACKAGE_DIR} --pack-destination ${FOLDER}/packed --silent
                OUTPUT_VARIABLE tarball OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(COPY ${CONSUMER_DIR}/ DESTINATION ${FOLDER}/consumer)
execute_process(COMMAND ${NPM} install --no-audit --no-fund ${FOLDER}/packed/${tarball}
                WORKING_DIRECTORY ${FOLDER}/consumer COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "installed ${tarball}")
